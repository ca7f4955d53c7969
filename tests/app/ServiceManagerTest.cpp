/*
 * Checks that the game clock starts from the server's time and then runs on real time alone.
 */
#include "app/ServiceManager.h"

#include "support/AccountTest.h"

namespace game {
namespace {

using ServiceManagerTest = AccountTest;

TEST_F(ServiceManagerTest, TheClockIsTheServersPlusRealTime) {
    ServiceManager& clock = ServiceManager::Instance();
    Skip(Span::FromSeconds(100));
    clock.SetServerTime(Date());
    EXPECT_FALSE(clock.isComplete);
    EXPECT_FALSE(clock.IsConnected());
    EXPECT_EQ(ServiceManager::TIME().Year(), 1);

    clock.SetServerTime(*Date::From(2030, 12, 31, 23, 59, 59));
    EXPECT_TRUE(clock.isComplete);
    Time::SetScale(0);
    // Neither the stopped time scale nor the device's changed date counts: 1.5 seconds after
    // 23:59:59 the new year has begun.
    m_clock->SetSystemDate(*Date::From(1999, 1, 1));
    RunSeconds(1.5);
    EXPECT_EQ(ServiceManager::TIME().ToString(), "2031-01-01 00:00:00");

    clock.SetServerTime(*Date::From(1970, 1, 1, 0, 0, 2));
    EXPECT_EQ(ServiceManager::MsTime(), 2000);
}

} // namespace
} // namespace game
