/*
 * Views a row of the hint table: its text, whether it is open, and two lists naming the flags that
 * make it needless. The lists run in parallel, so entry n of one goes with entry n of the other.
 */
#pragma once

#include "Common/CsvData.h"
#include "constants/CsvConstants.h"
#include "data/Record.h"

class Hint : public Record {
public:
    static constexpr auto TABLE = CsvConstants::FileName::HINT;

    Hint() : Record(TABLE) {}
    static Hint* createWithId(const std::string& id) {
        return engine::createWith<Hint>(&Hint::initWithId, id);
    }

    std::string getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }
    bool isOpen() const { return isSet(CsvConstants::Keys::Hint::IS_OPEN); }
    void releaseHint() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, true); }

    /// The rows whose flags make this hint needless, and for each the column to look at.
    CsvData::Row getConditionIds() const { return listUnder(CsvConstants::Keys::Hint::CONDITION_ID); }
    CsvData::Row getConditionKeys() const { return listUnder(CsvConstants::Keys::Hint::CONDITION_KEY); }

private:
    // Splits the cell anew on each call.
    CsvData::Row listUnder(const char* key) const { return CsvData::getNestData(getValue(key)); }
};
