/*
 * Checks that battle guides come up in their own zones, show once and keep their progress across
 * restarts. EnterBattle saves, restarts and builds the managers; StartZone then sets the zone and
 * returns the names of the visible guides. EnterBattle has to come first, because StartZone takes
 * the tutorial from the managers it builds. The progress itself is kept as JSON in the store under
 * kKey.
 */
#include "account/Account.h"
#include "battle/BattleManager.h"
#include "battle/tutorial/SceneBattleTutorials.h"
#include "battle/tutorial/TutorialManager.h"
#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

class TutorialTest : public AccountTest {
protected:
    static constexpr std::string_view kKey = "TUTORIAL_SceneBattleTutorials";

    void EnterBattle() {
        SaveAndRestart();
        Template<>("Prefabs/Battle/Managers").Instantiate();
    }
    /// The guides that are shown soon after that zone's start.
    std::string StartZone(int zone) {
        const Ref<SceneBattleTutorials> tutorial = TutorialManager::Instance().battleTutorial;
        RunRecord::BattleData().playZoneIndex = zone;
        tutorial->StartTutorial();
        // A repeated start must change nothing. The names are joined without a separator, so a
        // second guide on show would spoil the expected text.
        tutorial->StartTutorial();
        RunFrames(2);
        std::string shown;
        for (const Ref<Object>& guide : tutorial->Owner().Children()) shown += guide->ActiveSelf() ? guide->Name() : "";
        return shown;
    }
};

TEST_F(TutorialTest, EachGuideWaitsForItsZoneAndShowsOnce) {
    Store::SetString(kKey, "{broken");
    EnterBattle();
    EXPECT_EQ(StartZone(0), "goTutorial_Arrow");
    EXPECT_EQ(Store::GetString(kKey), R"({"isStart":false,"step":1,"isReward":false,"listClear":[]})");

    EnterBattle();
    EXPECT_EQ(StartZone(0), "");
    EXPECT_EQ(StartZone(1), "goTutorial_Move_Atk");
    RunSeconds(10);
    EXPECT_EQ(StartZone(2), "");
    EXPECT_EQ(StartZone(3), "goTutorial_Move_Shot");
    EXPECT_TRUE(TutorialManager::Instance().battleTutorial->IsComplete());
}

TEST_F(TutorialTest, APlayerWhoCameWithAnAccountSeesNone) {
    GameManager::ACCOUNT::SetIsFristLoginSuccess(true);
    EnterBattle();
    EXPECT_EQ(StartZone(0), "");
    EXPECT_THAT(Store::GetString(kKey), ::testing::HasSubstr(R"("step":100)"));
}

} // namespace
} // namespace game
