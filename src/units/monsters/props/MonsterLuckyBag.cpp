/*
 * Pays out when a living player touches the bag, then removes it. The contact draws between gold
 * and an item, plays an effect, raises the account's counter and destroys the owner, in that
 * order. Other contacts go no further than the base handler.
 */
#include "units/monsters/props/MonsterLuckyBag.h"

#include "account/Account.h"
#include "account/CDBBattle.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "stage/effects/EffectManager.h"
#include "units/Loot.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

/// Per cent.
constexpr int kGoldChance = 85;
constexpr int kGold = 500;
/// The reward when no row wins its draw.
constexpr int kConsolationRow = 1;

// Rows draw one after another and the first to win is taken, so a row's real chance also depends
// on those before it: after a row of 500, the next is reached only about half the time.
const Data_Event_LuckyBag_RewardRow* DrawReward() {
    const auto& table = TableManager::_DATA_EVENT_LUCKYBAG_REWARD();
    for (const auto& row : table) {
        if (Random::Range(0, 1000) <= row.m_Chance) return &row;
    }
    Log::Info("getrow");
    return table.GetRow(kConsolationRow);
}

} // namespace

REGISTER(MonsterLuckyBag, effect, disappearEffect);

void MonsterLuckyBag::OnContact(const Collision& contact) {
    Super::OnContact(contact);
    const Ref<PlayerBase> player = contact.other.GetComponent<PlayerBase>();
    if (!player || !player->IsAlive()) return;
    DropSomething();
    EffectManager::Play(effect, Position());
    SaveLuckyBagCount();
    // Comes last, since the steps above still use the bag's position and members.
    Owner().Destroy();
}

void MonsterLuckyBag::DropSomething() {
    if (Random::Range(0, 100) < kGoldChance) {
        DropGolds();
    } else {
        DropEquips();
    }
}

void MonsterLuckyBag::DropGolds() {
    Loot::Get().DropLuckyBagGold(Position(), 1, stageTableIdx, kGold, false);
}

void MonsterLuckyBag::DropEquips() {
    const auto* reward = DrawReward();
    // With no row to give, the bag pays gold instead, so the player still gets something.
    if (!reward) {
        DropGolds();
        return;
    }
    CDBBattle::Current().AddLuckyBagRewardData({reward->m_UniqueIndex});
    Loot::Get().DropItem(Position(), reward->m_Reward);
}

void MonsterLuckyBag::SaveLuckyBagCount() {
    using namespace GameManager::ACCOUNT;
    SetLuckyBagCount(LuckyBagCount() + 1);
    Log::Info(fmt::format("SaveLuckyBagCount LuckyBagCount = {}", LuckyBagCount()));
}

void MonsterLuckyBag::ShowDisappearEffect() {
    EffectManager::Play(disappearEffect, Position());
}

} // namespace game
