#pragma once

#include <array>

#include "Manager/ConditionType.h"
#include "Manager/Manager.h"

class Condition;
class Hint;

/// Conditions, hints and the two resets. Every change is saved at once.
class ProgressManager : public Manager<ProgressManager> {
public:
    using ConditionType = ::ConditionType;
    enum class FusumaType { FIRST = 1, SECOND = 2 };

    ProgressManager();
    ~ProgressManager() override;

    Condition* getCondition(ConditionType id) const;
    void complateCondition(ConditionType id);

    /// The first hint none of whose flags is set, or else the last; null only if there are no hints.
    Hint* getHint() const;
    /// Opens the current hint and shows it.
    void provideIncentive();

    /// A new game.
    void resetAllData();
    /// A new round of the bonus phase.
    void resetGingerBread();

    std::string getFusumaFileName(FusumaType type) const;
    void setFusumaValue(FusumaType type, int value);
    bool getFusumaFlg(FusumaType type, int bit) const;

private:
    static constexpr std::array<int, 2> FUSUMA_BASES{100, 200};

    std::vector<engine::Ref<Condition>> conditions;
    /// Each is its base plus a set of flag bits.
    std::array<int, 2> fusumaValues = FUSUMA_BASES;
};
