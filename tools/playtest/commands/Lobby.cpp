// Commands that get into the lobby and around it.

#include "app/navigation/PanelManager.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/PopupManager.h"
#include "lobby/SceneLobby.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace game;

namespace {

bool IsShown(const std::string& name) {
    return Sight::IsShown(Sight::Find(name));
}

} // namespace

COMMAND("lobby") {
    const bool skipTutorial = args.Flag("skip-tutorial");
    // TODO(UIPopupTitle): go through the title instead.
    SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
    // TODO(SceneLobbyTutorials): with skipTutorial, store both tutorials as finished.

    driver.RunUntil([] { return SceneLobby::Instance() && !IsShown("SceneLobby.fadeCanvas"); }, Driver::kPatience,
                    "the lobby");
    driver.RunFrame();
    if (!skipTutorial) return true;
    const auto closeOffers = [] {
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
