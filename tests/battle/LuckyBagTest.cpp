#include "battle/BattleManager.h"
#include "battle/npcs/MapLuckyBagManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using LuckyBagTest = AccountTest;

TEST_F(LuckyBagTest, BagsComeBetweenTheEventsDatesWhileTheRunHasSomeLeft) {
    WriteTable("Data_Event", "UniqueIndex,dateStart,dateEnd,dropRate", {"1005,2026-12-20,2027-01-10,100"});
    const std::pair<const char*, bool> days[] = {
        {"2026-12-19 23:59:00", false}, {"2026-12-20", true}, {"2027-01-10 23:59:00", true}, {"2027-01-11", false}};
    for (const auto& [day, runs] : days) {
        Skip(*Date::Parse(day) - m_clock->SystemDate());
        GoOnline();
        EXPECT_EQ(MapLuckyBagManager::IsNewYearEvent(), runs) << day;
    }
    EXPECT_FALSE(MapLuckyBagManager::IsLuckyBagAvailable());
    BattleManager::Run().eventObjectNum = 1;
    EXPECT_TRUE(MapLuckyBagManager::IsLuckyBagAvailable());
}

} // namespace
} // namespace game
