/*
 * Covers when lucky bags may appear and where they land. The first test moves the clock across the
 * event's dates and then sets the run's count of bags. The field test builds a floor with a pool
 * on it and spawns bags one by one, gathering their places in a set.
 */
#include "battle/BattleManager.h"
#include "battle/npcs/MapLuckyBagManager.h"
#include "data/rows/StageRows.h"
#include "engine/nav/Navigation.h"
#include "support/AccountTest.h"
#include "support/FieldTest.h"
#include "units/monsters/props/MonsterLuckyBag.h"

namespace game {
namespace {

using LuckyBagTest = AccountTest;

TEST_F(LuckyBagTest, BagsComeBetweenTheEventsDatesWhileTheRunHasSomeLeft) {
    WriteTable("Data_Event", "UniqueIndex,dateStart,dateEnd,dropRate", {"1005,2026-12-20,2027-01-10,100"});
    const std::pair<const char*, bool> days[] = {
        {"2026-12-19 23:59:00", false}, {"2026-12-20", true}, {"2027-01-10 23:59:00", true}, {"2027-01-11", false}};
    for (const auto& [day, runs] : days) {
        // Skips by the distance from the clock's present date, so the days have to be listed in
        // rising order for time to run forward.
        Skip(*Date::Parse(day) - m_clock->SystemDate());
        GoOnline();
        EXPECT_EQ(MapLuckyBagManager::IsNewYearEvent(), runs) << day;
    }
    // The clock now stands past the last day, so what turns this from false to true is the run's
    // count alone.
    EXPECT_FALSE(MapLuckyBagManager::IsLuckyBagAvailable());
    RunRecord::Run().eventObjectNum = 1;
    EXPECT_TRUE(MapLuckyBagManager::IsLuckyBagAvailable());
}

class LuckyBagFieldTest : public FieldTest {
protected:
    /// Where bags land, drawn from three spawn points in a pool and those of `points`.
    std::set<std::pair<float, float>> Landings(std::string_view points, int bags) {
        // The obstacle covers the three fixed spawn points, so only those passed in `points` can
        // lie on walkable ground.
        const Ref<Object> floor = Build(fmt::format(R"(<Template>
              <Object at="0 0 60"><NavObstacle size="40"/></Object>
              <Object name="spawns"><Object at="0 0 60"/><Object at="-12 0 52"/><Object at="12 0 68"/>{}</Object>
            </Template>)",
                                                    points));
        const Ref<MapLuckyBagManager> manager = floor->AddComponent<MapLuckyBagManager>();
        std::set<std::pair<float, float>> landings;
        for (int bag = 0; bag < bags; ++bag) {
            EXPECT_TRUE(manager->Spawn(*floor->Find("spawns"), Data_StageRow{}));
            RunFrames(1);
            const Ref<MonsterLuckyBag> placed = FindComponent<MonsterLuckyBag>();
            EXPECT_TRUE(Navigation::IsOnMesh(placed->Position()));
            landings.insert({placed->Position().x, placed->Position().z});
            // Removes the bag before the next round, so that FindComponent can only find the
            // newest one.
            manager->DestroyLuckyBac();
            RunFrames(1);
        }
        return landings;
    }
};

TEST_F(LuckyBagFieldTest, ABagLiesOnlyWhereThePlayerCanWalk) {
    // Thirty bags are enough for both outer points to turn up, and a bag at a pool point would add
    // a third place to the set.
    const std::set<std::pair<float, float>> beside = {{30, 60}, {-30, 90}};
    EXPECT_EQ(Landings(R"(<Object at="30 0 60"/><Object at="-30 0 90"/>)", 30), beside);
    // With every point in the pool, at its edge.
    for (const auto& [x, z] : Landings("", 5)) EXPECT_LT(Vec3::Distance({x, 0, z}, {0, 0, 60}), 30) << x << " " << z;
}

} // namespace
} // namespace game
