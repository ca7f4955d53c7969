/*
 * Decides what a killed monster leaves behind. KilledMonster counts the kill, then rolls for event
 * items, wave items and a heal crystal, each on its own. A won item goes into the run's record at
 * once, and the drop manager then shows it on the ground. Experience falls as crystals, worth more
 * if the player stood close.
 */
#include "account/CDBCharEnhance.h"
#include "account/events/CDBEvent.h"
#include "account/missions/MissionManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/drops/IngameDropManager.h"
#include "data/TableExtensions.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game::BattleRewards {
namespace {

// Counted from the player to the monster; exactly this far still earns the bonus.
constexpr float kBonusDistance = 40;

/// The item is the run's from now on. What falls to the ground only shows it.
void Win(int rewardRow, int item, Vec3 at) {
    RunRecord::BattleData().AddRewardData({rewardRow});
    IngameDropManager::DropItem(at, item);
}

void RollEventItems(Vec3 at) {
    for (const Data_EventRow* event : RunRecord::Run().listEventRow) {
        // An event without an item has index 0 and is passed over, as is one outside its dates.
        if (!CDBEvent::IsWithinDates(*event) || event->m_eventItemIndex == 0) continue;
        if (Random::Range(0.0f, 100.0f) <= event->m_dropRate)
            Win(event->m_stageRewardIndex, event->m_eventItemIndex, at);
    }
}

void RollItems(const Data_Wave_MonRow& wave, Vec3 at) {
    // This roll opens the whole table: with a chance of 30, a roll of 29 goes on and 30 ends it. A
    // chance of 0 never drops.
    if (Random::Range(0, 100) >= wave.m_ItemDropChance) return;
    const int luck = PlayerBase::Main() ? Math::CeilToInt(PlayerBase::Main()->DataChar().lucky) : 0;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_STAGE_REWARD(), wave.m_ItemLinkTable)) {
        // Rolled per row, out of 1000, so one kill can win several items. Luck is rounded up and
        // helps only rows with m_TalentBonus 1: a chance of 50 with a lucky of 2.3 becomes 53, so
        // a roll of 53 wins and 54 does not.
        const int chance = row->m_Chance + (row->m_TalentBonus == 1 ? luck : 0);
        if (Random::Range(0, 1000) <= chance) Win(row->m_UniqueIndex, row->m_ItemIndex, at);
    }
}

void RollHealCrystal(const Data_Wave_MonRow& wave, Vec3 at) {
    const int bonus = Math::ToInt(CDBCharEnhance::GetValue(CDBCharEnhance::eType::HEAL_CHANGE));
    if (Random::Range(0, 1000) >= wave.m_HealDropChance + bonus) return;
    IngameDropManager::DropHealCristal(at, 1, IngameDropManager::HEAL_CRYSTAL_OFFSET, true, wave.m_HealChance);
}

} // namespace

void KilledMonster(MonsterBase& mon) {
    // Nothing is added to a record that has been paid out.
    if (RunRecord::IsOver()) return;
    // Counted before the checks below, so bosses and monsters without a wave row count as kills
    // although they drop nothing here.
    ++MissionManager::battleData().nMonsterKill;
    const Data_Wave_MonRow* wave = mon.WaveRow();
    if (!wave || mon.IsBoss()) return;

    const Vec3 at = mon.Position();
    // Copies and respawned monsters give no experience or items, but may still leave the heal
    // crystal below.
    if (mon.isOriginal && !mon.isRespawn) {
        if (mon.dropExp > 0) IngameDropManager::DropCristal(at, mon.dropExp, mon.stageTableIdx, IsBonusExp(mon));
        RollEventItems(at);
        RollItems(*wave, at);
    }
    RollHealCrystal(*wave, at);
}

// False while there is no player.
bool IsBonusExp(const MonsterBase& mon) {
    return PlayerBase::Main() && Vec3::Distance(PlayerBase::Main()->Position(), mon.Position()) <= kBonusDistance;
}

} // namespace game::BattleRewards
