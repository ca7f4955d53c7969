/*
 * Checks the arithmetic and text form of dates, and a clock whose uptime is kept apart from the
 * system date. The clock test moves the date both ways across restarts and a reboot, so its steps
 * depend on their order.
 */
#include "engine/store/Store.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Date, HasOneTextFormAndRefusesImpossibleDates) {
    const Date date = *Date::Parse("2024-02-29T23:59:58Z");
    EXPECT_EQ(date.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(Date::Parse(date.ToString()), date);
    EXPECT_EQ(date.DayOfYear(), 60);
    EXPECT_EQ(date.DayOfWeek(), 4);
    // Results are held within years 1 to 9999 instead of overflowing.
    EXPECT_EQ(Date().AddDays(-1).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(date.AddDays(1e30).Year(), 9999);
    for (const char* bad :
         {"", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-01", "2024-01-01 1:2:3:4", "99999999999-1-1"}) {
        EXPECT_FALSE(Date::Parse(bad)) << bad;
    }
}

using ClockTest = EngineTest;

TEST_F(ClockTest, UptimeIgnoresTheSystemDateAndNeverRunsBackwards) {
    const Date start = Clock::Uptime();
    EXPECT_EQ(start, m_clock->SystemDate());
    RunFrames();

    m_clock->SetSystemDate(start.AddDays(30));
    m_clock->Advance(Span::FromHours(1));
    Restart();
    // Only the hour of Advance counts, not the 30 days.
    EXPECT_NEAR((Clock::Uptime() - start).TotalSeconds(), 3600, 1);
    Store::DeleteAll();
    Store::SetInt("anything", 1);
    RunFrames();

    m_clock->SetSystemDate(start.AddDays(-30));
    m_clock->Reboot();
    Restart();
    EXPECT_NEAR((Clock::Uptime() - start).TotalSeconds(), 3600, 1);
}

TEST(DateMonthsTest, AMonthOnKeepsTheTimeAndStopsAtTheMonthsEnd) {
    // February 2028 has 29 days, so the 31st becomes the 29th.
    EXPECT_EQ(Date::From(2028, 1, 31, 8)->AddMonths(1), Date::From(2028, 2, 29, 8));
    EXPECT_EQ(Date::From(2026, 12, 15)->AddMonths(1), Date::From(2027, 1, 15));
    EXPECT_EQ(Date().AddMonths(-1), Date());
}

} // namespace
} // namespace engine
