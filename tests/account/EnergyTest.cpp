#include "account/Energy.h"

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

TEST_F(EnergyTest, GrantsPassTheCapAndSpendingNeedsEnough) {
    AddEnergy(50);
    EXPECT_EQ(After(100), 80);
    EXPECT_FALSE(UseEnergy(81));
    EXPECT_TRUE(UseEnergy(80));
    EXPECT_FALSE(UseEnergy(0));
}

} // namespace
} // namespace game
