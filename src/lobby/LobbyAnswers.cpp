// What the lobby answers when the account asks about its tutorial (account/events/DroneTutorial.h), and how it shows
// the rewards that the account grants.

#include "account/Rewards.h"
#include "account/events/DroneTutorial.h"
#include "app/popups/PopupManager.h"
#include "common/rewards/UIPopupRewardItem.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"

namespace game {
namespace {

class LobbyAnswers final : public DroneTutorial {
public:
    bool IsAtDroneStep() override { return SceneLobbyTutorials::IsProceedingAt(SceneLobbyTutorials::eSTEP::DRON); }
};

/// Only the lobby's scene has the popup.
void ShowRewards(const Rewards& rewards, const std::string& title) {
    const Ref<UIPopupRewardItem> popup = PopupManager::Get<UIPopupRewardItem>();
    if (!popup) return;
    popup->Set(rewards, title);
    popup->Show();
}

[[maybe_unused]] const bool kAnswered = [] {
    static LobbyAnswers answers;
    DroneTutorial::Set(answers);
    RewardsToShow().Add(ShowRewards);
    return true;
}();

} // namespace
} // namespace game
