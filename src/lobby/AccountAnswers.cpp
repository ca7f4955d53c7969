// What the lobby answers when the account asks (account/Hooks.h).

#include "account/Hooks.h"
#include "app/popups/PopupManager.h"
#include "common/rewards/UIPopupRewardItem.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"

namespace game {
namespace {

/// Only the lobby's scene has the popup.
void ShowRewards(const Rewards& rewards, const std::string& title) {
    const Ref<UIPopupRewardItem> popup = PopupManager::Get<UIPopupRewardItem>();
    if (!popup) return;
    popup->Set(rewards, title);
    popup->Show();
}

bool IsDroneTutorial() {
    return SceneLobbyTutorials::IsProceedingAt(SceneLobbyTutorials::eSTEP::DRON);
}

[[maybe_unused]] const bool kAnswered = [] {
    AccountHooks::Hooks& hooks = AccountHooks::Get();
    hooks.showRewards = ShowRewards;
    hooks.isDroneTutorial = IsDroneTutorial;
    return true;
}();

} // namespace
} // namespace game
