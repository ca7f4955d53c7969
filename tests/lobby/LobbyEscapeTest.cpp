#include "app/navigation/PanelLobby.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/UIPopupBase.h"
#include "engine/ui/widgets/Pressable.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using LobbyEscapeTest = AccountTest;

bool AnswersEscape(const Object& root) {
    return std::ranges::any_of(root.GetComponentsInChildren<Pressable>(Search::All),
                               [](const Ref<Pressable>& control) { return control->AnswersKey(Key::Escape); });
}

// Escape does what the way back does: the one that it presses is the topmost that is not covered, so each popup and
// page needs one of its own, or else the battle tab's takes the player to the main page.
TEST_F(LobbyEscapeTest, EveryPopupOfTheLobbyHasAWayBackThatEscapePresses) {
    SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
    RunFrames(3);
    // They go by themselves, they wait for the game rather than the player, or they ask a question that either answer
    // of which changes the account.
    const std::set<std::string_view> kByThemselves = {"UIPopupLobbyBattleReward", "UIPopupLoading", "UIPopupSystem",
                                                      "UIPopupLinkAccount"};
    const std::vector<Ref<UIPopupBase>> popups = FindComponents<UIPopupBase>(Search::All);
    ASSERT_GT(popups.size(), 30u);
    for (const Ref<UIPopupBase>& popup : popups) {
        if (!kByThemselves.contains(popup->Type().name))
            EXPECT_TRUE(AnswersEscape(popup->Owner())) << popup->Type().name;
    }
    const std::vector<Ref<Pressable>> controls = FindComponents<Pressable>(Search::All);
    const auto battleTab =
        std::ranges::find_if(controls, [](const Ref<Pressable>& control) { return control->Name() == "tabBattle"; });
    ASSERT_NE(battleTab, controls.end());
    EXPECT_TRUE((*battleTab)->AnswersKey(Key::Escape));
}

} // namespace
} // namespace game
