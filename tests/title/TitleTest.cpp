/*
 * Boots the game with a minimum version set far above its own, signs in as a guest and checks that
 * the lobby stays shut and that the message's button quits.
 */
#include "account/GameManager.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Settings.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "support/EngineTest.h"
#include "title/Boot.h"
#include "title/UIPopupTitle.h"

namespace game {
namespace {

using TitleTest = EngineTest;

TEST_F(TitleTest, AnOldVersionIsAskedToUpdateAndNeverReachesTheLobby) {
    // This and the stored consent have to be in place before `Boot`.
    Settings::Override("backend.minimumVersion", "999.0.0");
    Store::SetInt("GDPR_AGREE", 1);
    Boot();
    RunSeconds(1);
    FindComponent<UIPopupTitle>()->OnSelectLoginType(GameManager::eAccountType::GUEST);
    RunSeconds(5);
    ASSERT_FALSE(Scenes::IsLoaded(GameManager::SCENE_LOBBY));

    FindObject("msgBox")->Find("btnN")->GetComponent<Button>()->OnClick();
    RunFrames();
    EXPECT_TRUE(Engine::Current().HasQuit());
}

} // namespace
} // namespace game
