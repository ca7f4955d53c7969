// What the lobby answers when the account or a page asks about its tutorial (app/LobbyTutorial.h), and how it shows
// the rewards that the account grants.

#include "account/Rewards.h"
#include "app/popups/PopupManager.h"
#include "common/rewards/UIPopupRewardItem.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"

namespace game {
namespace {

class LobbyAnswers final : public LobbyTutorial {
public:
    bool IsProceedingAt(eSTEP step) override { return SceneLobbyTutorials::IsProceedingAt(step); }
    bool HasReached(eSTEP step) override { return SceneLobbyTutorials::HasReached(step); }
    void NoteFreeBoxTaken() override { SceneLobbyTutorials::NoteFreeBoxTaken(); }
    void NoteComposed() override { SceneLobbyTutorials::NoteComposed(); }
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
    LobbyTutorial::Set(answers);
    RewardsToShow().Add(ShowRewards);
    return true;
}();

} // namespace
} // namespace game
