#include "app/navigation/PanelLobby.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupBase.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Pressable.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using LobbyEscapeTest = AccountTest;

void PressEscape() {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    Input::Push({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
}

// Escape does what the way back does: the one that it presses is the topmost whose middle a tap would reach, so each
// popup and page needs one of its own that its content leaves free, or else the battle tab's takes the player to the
// main page. Each popup is opened as the game opens it, and Escape must close it.
TEST_F(LobbyEscapeTest, EscapeClosesEveryPopupOfTheLobby) {
    SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
    RunFrames(3);
    // They go by themselves, they wait for the game rather than the player, or they ask a question that either answer
    // of which changes the account.
    const std::set<std::string_view> kByThemselves = {"UIPopupLobbyBattleReward", "UIPopupLoading", "UIPopupSystem",
                                                      "UIPopupLinkAccount"};
    const std::vector<Ref<UIPopupBase>> popups = FindComponents<UIPopupBase>(Search::All);
    ASSERT_GT(popups.size(), 30u);
    int closed = 0;
    for (const Ref<UIPopupBase>& popup : popups) {
        const std::string_view name = popup->Type().name;
        if (kByThemselves.contains(name)) continue;
        PopupManager::HideAll();
        RunSeconds(1);
        if (!PopupManager::Open(popup->Type(), nullptr)) continue;
        // Until it has popped in and shown its way out, which some show late, such as a draw's result.
        RunSeconds(3);
        if (!popup->IsShow()) continue;
        PressEscape();
        RunSeconds(1);
        EXPECT_FALSE(popup->IsShow()) << name << " stays open on Escape";
        ++closed;
    }
    // Most open without the game's own parameters; those that cannot are left to the scenarios.
    EXPECT_GT(closed, 30);
    const std::vector<Ref<Pressable>> controls = FindComponents<Pressable>(Search::All);
    const auto battleTab =
        std::ranges::find_if(controls, [](const Ref<Pressable>& control) { return control->Name() == "tabBattle"; });
    ASSERT_NE(battleTab, controls.end());
    EXPECT_TRUE((*battleTab)->AnswersKey(Key::Escape));
}

} // namespace
} // namespace game
