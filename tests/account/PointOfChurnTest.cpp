/*
 * Checks the record of a player's days: loading one compares its last date with today, updates the
 * day count and the streak, and sets the last date to now. Actions join the record only after
 * initPointOfChurn has made it.
 */
#include "account/PointOfChurn.h"

#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;

using PointOfChurnTest = AccountTest;

TEST_F(PointOfChurnTest, TheStreakFollowsTheLastStart) {
    GoOnline();
    struct Case {
        const char* lastDate;
        int days, streak;
    };
    const Case cases[] = {{"2026-03-05 01:00:00", 10, 4},
                          {"2026-03-04 23:00:00", 11, 5},
                          {"2026-03-02 12:00:00", 11, 1},
                          {"2025-12-31 12:00:00", 11, 4},
                          {"nonsense", 10, 4}};
    for (const auto& [lastDate, days, streak] : cases) {
        initPointOfChurn();
        LoadPointOfChurn({"", "2025-06-01 08:00:00", lastDate, 10, 4, {"tl"}});
        EXPECT_EQ(pointOfChurn()->max_date, days) << lastDate;
        EXPECT_EQ(pointOfChurn()->continue_date, streak) << lastDate;
        EXPECT_EQ(pointOfChurn()->first_date, "2025-06-01 08:00:00");
        EXPECT_EQ(pointOfChurn()->last_date, "2026-03-05 12:00:00");
    }
}

TEST_F(PointOfChurnTest, TheLastTenActionsAreKeptOnceThereIsARecord) {
    GoOnline();
    AddPointOfChurnAction("early");
    EXPECT_EQ(GetPointOfChurn(), nullptr);
    initPointOfChurn();
    // Eleven actions go in, so `0` drops out at the front.
    for (int i = 0; i <= 10; ++i) AddPointOfChurnAction(std::to_string(i));
    EXPECT_EQ(pointOfChurn()->action.size(), 10u);
    EXPECT_EQ(pointOfChurn()->action.front(), "1");
    EXPECT_EQ(GetPointOfChurn()->first_date, "2026-03-05 12:00:00");
}

} // namespace
} // namespace game
