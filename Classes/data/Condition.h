/*
 * Views a row of the condition table as a flag that can be set here but not cleared; setting it
 * does not save.
 */
#pragma once

#include "constants/CsvConstants.h"
#include "data/Record.h"

class Condition : public Record {
public:
    static constexpr auto TABLE = CsvConstants::FileName::CONDITION;

    Condition() : Record(TABLE) {}
    static Condition* createWithId(const std::string& id) {
        return engine::createWith<Condition>(&Condition::initWithId, id);
    }

    bool isComplate() const { return isSet(CsvConstants::Keys::Condition::IS_COMPLATE); }
    void complate() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true); }
};
