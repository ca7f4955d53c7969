#include "account/Energy.h"

#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager::ENERGY;

/// Starts full, at 30, with a point every 20 seconds.
class EnergyTest : public AccountTest {
protected:
    EnergyTest() {
        WriteTable("Data_Account", "UniqueIndex,energy_max,energy_time", {"1,30,20"});
        UpdateEnergy();
    }

    int After(double seconds) {
        Skip(Span::FromSeconds(seconds));
        UpdateEnergy();
        return Energy();
    }
};

TEST_F(EnergyTest, RegeneratesFromTheSpendAndCarriesTheRestOver) {
    EXPECT_EQ(Energy(), 30);
    Skip(Span::FromSeconds(500));
    ASSERT_TRUE(UseEnergy(5));
    EXPECT_EQ(After(19), 25);
    EXPECT_EQ(After(46), 28);
    EXPECT_EQ(After(14), 28);
    EXPECT_EQ(After(1), 29);
    EXPECT_EQ(After(1000), 30);
}

TEST_F(EnergyTest, RegeneratesWhileTheGameIsClosedButNotByChangingTheDate) {
    UseEnergy(20);
    SaveAndRestart(Span::FromSeconds(65));
    EXPECT_EQ(After(0), 13);
    m_clock->SetSystemDate(m_clock->SystemDate().AddDays(3));
    SaveAndRestart();
    EXPECT_EQ(After(0), 13);
}

TEST_F(EnergyTest, AFuturePointWaitsAndAnAncientOneFills) {
    UseEnergy(20);
    SetEnergyTime(NowTime().AddSeconds(100));
    EXPECT_EQ(After(110), 10);
    SetEnergyTime(Date());
    EXPECT_EQ(After(0), 30);
}

// Every write of the energy asks for an upload, and the lobby looks at the time in every frame.
TEST_F(EnergyTest, ALookAtAFullEnergyWritesNothingAndASpendFromAboveTheCapCountsFromThen) {
    // The store's event lives for the process, and so does this listener.
    static int writes = 0;
    [[maybe_unused]] static const bool kCounting = (Store::Written().Add([](std::string_view) { ++writes; }), true);
    Skip(Span::FromSeconds(500));
    const int before = writes;
    UpdateEnergy();
    EXPECT_EQ(EnergyTime(), NowTime());
    EXPECT_EQ(writes, before);

    AddEnergy(10);
    Skip(Span::FromSeconds(500));
    ASSERT_TRUE(UseEnergy(15));
    EXPECT_EQ(After(19), 25);
    EXPECT_EQ(After(1), 26);
}

TEST_F(EnergyTest, GrantsPassTheCapAndSpendingNeedsEnough) {
    AddEnergy(50);
    EXPECT_EQ(After(100), 80);
    EXPECT_FALSE(UseEnergy(81));
    EXPECT_TRUE(UseEnergy(80));
    EXPECT_FALSE(UseEnergy(0));
}

} // namespace
} // namespace game
