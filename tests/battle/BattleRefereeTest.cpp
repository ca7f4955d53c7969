/*
 * Checks that five rubies added in the battle scene send one account upload within four seconds,
 * while the same five added in the lobby beforehand send none in that time.
 */
#include "battle/BattleReferee.h"

#include "account/Account.h"
#include "account/GameManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using BattleRefereeTest = AccountTest;

TEST_F(BattleRefereeTest, RubiesChangedInTheBattleSceneGoUpAtOnceAndElsewhereWait) {
    GoOnline();
    BattleReferee::Instance();
    for (const char* scene : {GameManager::SCENE_LOBBY, GameManager::SCENE_BATTLE}) {
        SceneLoadManager::Instance().strCurrent = scene;
        GameManager::ACCOUNT::AddCash(5);
        RunSeconds(4);
    }
    EXPECT_THAT(m_uploads, testing::ElementsAre(SYNC_TYPE::ACCOUNT));
}

} // namespace
} // namespace game
