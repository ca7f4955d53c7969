// What the battle answers when the account asks about the run (account/missions/LearnedAbilities.h), and what it
// forgets when the account clears its data.

#include "account/GameManager.h"
#include "account/missions/LearnedAbilities.h"
#include "battle/BattleState.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

class RunAnswers final : public LearnedAbilities {
public:
    bool IsLearned(int ability) override { return AbilityManager::IsLearned(static_cast<eABILITY_TYPE>(ability)); }
    std::string Name(int ability) override { return AbilityManager::GetAbilityName(ability); }
};

/// In the order that the start of the lobby has always forgotten them.
void ForgetRun() {
    PlayerBase::ClearData();
    BattleState::ClearData();
    MonsterBase::ReturnAll();
}

[[maybe_unused]] const bool kAnswered = [] {
    static RunAnswers answers;
    LearnedAbilities::Set(answers);
    GameManager::ForgettingRun().Add(ForgetRun);
    return true;
}();

} // namespace
} // namespace game
