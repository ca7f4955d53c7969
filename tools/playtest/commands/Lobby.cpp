// Commands that get into the lobby and around it.

#include "account/GameManager.h"
#include "account/TutorialRecord.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "engine/ui/Rect.h"
#include "lobby/SceneLobby.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace game;

namespace {

// Takes the game from its title to the lobby, and opens panels or popups by class name. The waits
// pass RunUntil conditions that also act: a check may tap a title button or hide popups before it
// says whether that stage is over.
bool IsShown(const std::string& name) {
    return Sight::IsShown(Sight::Find(name));
}

/// Gives the title the answer of a new player who plays as a guest, if it is waiting for one.
void AnswerTitle(Driver& driver) {
    // The order is the priority, and one call taps at most one button. The title's own button
    // comes last, so it is tapped only when none of the popups' buttons can be.
    for (const char* name :
         {"UIPopupGDPR_v2.btnAgree", "UIPopupMessage.btnY", "UIPopupSocialLogin.btnGuest", "UIPopupTitle.btnTitle"}) {
        const Ref<Object> button = Sight::Find(name);
        if (!button || !Sight::WhyNotTappable(*button).empty()) continue;
        return Hand::Tap(driver, Sight::RectOf(*button).ScreenArea().Center());
    }
}

void SkipTutorials() {
    for (const std::string_view guide : {TutorialRecord::GUIDE_LOBBY, TutorialRecord::GUIDE_BATTLE})
        TutorialRecord::Save(guide, {.step = TutorialRecord::kSkipped});
}

void PassTitle(Driver& driver) {
    const auto passed = [&] {
        if (Scenes::IsLoaded(GameManager::SCENE_LOBBY)) return true;
        // Fails at once rather than waiting out kPatience, since AnswerTitle has no answer for
        // this button.
        if (IsShown("UIPopupMessage.btnOK")) Fail("the title could not log in");
        AnswerTitle(driver);
        return false;
    };
    driver.RunUntil(passed, Driver::kPatience, "the title to lead to the lobby");
}

} // namespace

COMMAND("lobby") {
    const bool skipTutorial = args.Flag("skip-tutorial");
    if (skipTutorial) SkipTutorials();

    PassTitle(driver);
    // The instance is tested before the fade, so a scene without its SceneLobby yet does not count
    // as ready.
    driver.RunUntil([] { return SceneLobby::Instance() && !IsShown("SceneLobby.fadeCanvas"); }, Driver::kPatience,
                    "the lobby");
    driver.RunFrame();
    if (!skipTutorial) return true;
    const auto closeOffers = [] {
        // Hidden again at every check, because another popup may open after the last one closed.
        for (const Ref<UIPopupBase> popup : FindComponents<UIPopupBase>()) popup->Hide();
        return SceneLobby::Instance()->HasEntered();
    };
    driver.RunUntil(closeOffers, Driver::kPatience, "the lobby's offers to end");
    return true;
}

COMMAND("open") {
    const std::string name = args.Word();
    const TypeInfo* type = TypeInfo::Find(name);
    if (const auto panel = PanelManager::IdOfClass(name)) {
        PanelManager::Instance().ChangePanel(*panel);
    } else if (!type || !PopupManager::Open(*type, nullptr)) {
        Fail("this scene has no panel or popup " + name);
    }
    driver.RunFrame();
    return true;
}

} // namespace playtest
