/*
 * Drops crystals, gold, heal crystals and items in a field with a player, and sends the healing
 * drone on its errand. Drops are filed under a stage number, by which a test gets its own pieces
 * back. Crystals and gold lie until CollectAll calls them in, while heal crystals come by
 * themselves.
 */
#include "app/GlobalUtil.h"
#include "battle/BattleRewards.h"
#include "battle/npcs/DronObject.h"
#include "data/TableManager.h"
#include "engine/render/Renderer.h"
#include "support/FieldTest.h"

namespace game {
namespace {

class DropTest : public FieldTest {
protected:
    static constexpr Vec3 kSpot = {30, 0, 60};

    // Switches collecting on, gives the pieces two seconds to arrive and switches it off again, so
    // that later drops lie still.
    void CollectAll() {
        Drops().CheckDropItem(true);
        ASSERT_TRUE(RunUntil([] { return Drops().IsGetCompleteAll(); }, 2));
        Drops().CheckDropItem(false);
    }
};

TEST_F(DropTest, CrystalsShareTheirExperienceAndLieUntilTheyAreCalled) {
    // The bonus is cut to a whole number: with an m_ExpBonus of 0.25 it would be 10 + trunc(2.5) =
    // 12, hence twelve pieces.
    const float bonus = 10 + std::trunc(10 * GlobalUtil::RowBattle()->m_ExpBonus);
    struct Case {
        float exp;
        bool isBonus;
        size_t pieces;
        float total;
    };
    // The piece count drops the fraction but the sum keeps it: 2.5 makes two crystals that add up
    // to 2.5. A positive amount below one still makes one crystal, and a negative one makes none.
    const Case cases[] = {{2.5f, false, 2, 2.5f},
                          {0.4f, false, 1, 0.4f},
                          {-3, false, 0, 0},
                          {10, true, static_cast<size_t>(bonus), bonus}};
    int stage = 0;
    for (const auto& [exp, isBonus, pieces, total] : cases) {
        // A new stage number for each case keeps GetItem from returning the crystals of the case
        // before, which still lie there.
        IngameDropManager::DropCristal(kSpot, exp, ++stage, isBonus);
        RunSeconds(2);
        const auto crystals = IngameDropManager::GetItem<DropCrystal>(stage);
        float sum = 0;
        for (const auto& crystal : crystals) sum += crystal->fValue;
        EXPECT_EQ(crystals.size(), pieces) << exp;
        EXPECT_FLOAT_EQ(sum, total) << exp;
    }

    CollectAll();
    EXPECT_EQ(RunRecord::BattleData().currentExp, 0) << "the zone's end pays, not the pick-up";
    const size_t pooled = Drops().DropQueue().size();
    // Three more crystals must take up collected pieces, so the queue may not grow.
    IngameDropManager::DropCristal(kSpot, 3, stage, false);
    EXPECT_EQ(Drops().DropQueue().size(), pooled);
}

TEST_F(DropTest, GoldPaysWholeSharesUnlessItIsABosss) {
    IngameDropManager::DropGold(kSpot, 50, 1, 1234, true);
    // Fifty pieces share 1234, and 1234 / 50 = 24.68 is cut to 24. Collecting this boss gold adds
    // nothing to the run's coins.
    EXPECT_EQ(IngameDropManager::GetItem<DropGold>(1).at(49)->cnt, 24);
    CollectAll();
    EXPECT_EQ(BattleRewards::GetCoinCount(), 0);

    // The share is 10 / 2.5 = 4, and three such pieces make the 12 expected below.
    IngameDropManager::DropGold(kSpot, 2.5f, 1, 10, false);
    RunSeconds(1);
    for (const auto& piece : IngameDropManager::GetItem<DropGold>(1)) EXPECT_EQ(piece->Position(), kSpot);
    CollectAll();
    EXPECT_EQ(BattleRewards::GetCoinCount(), 12);
}

TEST_F(DropTest, HealCrystalsComeUncalledAndForgetTheirLastValue) {
    m_player->SetHp(1);
    // Two crystals worth 7 each lift the health from 1 to 15. The later value of 0 stands for the
    // hero's own heal_recovery, so a leftover 7 would show.
    IngameDropManager::DropHealCristal(kSpot, 2, Vec3::Zero, true, 7);
    RunSeconds(2);
    EXPECT_EQ(m_player->Hp(), 15);
    IngameDropManager::DropHealCristal(kSpot, 1, Vec3::Zero, true, 0);
    RunSeconds(2);
    EXPECT_EQ(m_player->Hp(), 15 + m_player->DataChar().heal_recovery);
}

TEST_F(DropTest, EveryItemThatNamesADropHasOneAndNoneHoldsUpARunWithoutAPlayer) {
    for (const Data_ItemRow& item : TableManager::_DATA_ITEM()) {
        EXPECT_EQ(IngameDropManager::DropItem(kSpot, item.m_UniqueIndex), !item.m_DropResource.empty())
            << item.m_UniqueIndex;
    }
    EXPECT_FALSE(IngameDropManager::DropItem(kSpot, -1));
    // With no player to fly to, the pieces must still report that they are collected.
    m_player->Owner().DestroyImmediate();
    CollectAll();
}

TEST_F(DropTest, TheDroneWakesHealsThriceAndIsInViewForItsNextErrand) {
    const auto drone = Template<DronObject>(std::string(DronObject::kTemplate)).Instantiate();
    const auto body = drone->Owner().GetComponentInChildren<Renderer>();
    const Color lit = body->GetColor(DronObject::MASK_COLOR);
    drone->ReadyBattleHeal();
    EXPECT_NE(body->GetColor(DronObject::MASK_COLOR), lit);

    m_player->SetHp(1);
    drone->SetMove(true);
    ASSERT_TRUE(RunUntil([&] { return !drone->IsMoving(); }));
    // A second call after the flight has ended must not start another.
    drone->SetMove(true);
    EXPECT_FALSE(drone->IsMoving());
    drone->ExitBattleHeal();
    drone->SetMove(false);
    RunSeconds(3);
    EXPECT_EQ(m_player->Hp(), 1 + 3 * m_player->DataChar().heal_recovery);
    EXPECT_FALSE(drone->ActiveSelf());

    // The heal left the drone dimmed and inactive, so Show has to restore both its place and its
    // colour.
    drone->Show(kSpot, {});
    EXPECT_EQ(body->Position(), kSpot);
    EXPECT_EQ(body->GetColor(DronObject::MASK_COLOR), lit);
}

} // namespace
} // namespace game
