// What the battle answers when the account asks (account/Hooks.h).

#include "account/Hooks.h"
#include "battle/BattleState.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

/// In the order that the start of the lobby has always forgotten them.
void ForgetRun() {
    PlayerBase::ClearData();
    BattleManager::ClearData();
    MonsterBase::ReturnAll();
}

bool IsLearned(int ability) {
    return AbilityManager::IsLearned(static_cast<eABILITY_TYPE>(ability));
}

std::string AbilityName(int ability) {
    return AbilityManager::GetAbilityName(ability);
}

[[maybe_unused]] const bool kAnswered = [] {
    AccountHooks::Hooks& hooks = AccountHooks::Get();
    hooks.forgetRun = ForgetRun;
    hooks.isLearned = IsLearned;
    hooks.abilityName = AbilityName;
    return true;
}();

} // namespace
} // namespace game
