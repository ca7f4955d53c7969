/*
 * Puts the two-way question of an account link on a popup: the button pressed goes back to the
 * asker as a bool, and the popup hides.
 */
#include "title/UIPopupLinkAccount.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "online/LinkConflict.h"

namespace game {

namespace {

/// A link's question, asked with this popup.
class AskWithPopup final : public LinkConflict {
public:
    void Ask(Callback<bool> answer) override {
        UIPopupLinkAccount::Params params;
        params.action = std::move(answer);
        PopupManager::ActivePopup<UIPopupLinkAccount>(params);
    }
};

// Runs during static initialization, so the popup answers for links without any caller setting it
// up. The object is static because Set receives it by reference.
const bool kSet = [] {
    static AskWithPopup popup;
    LinkConflict::Set(popup);
    return true;
}();

} // namespace

REGISTER(UIPopupLinkAccount, btnLink, btnLogin);

void UIPopupLinkAccount::OnStart() {
    SetEventOnClick(btnLink, [this] { Answer(true); });
    SetEventOnClick(btnLogin, [this] { Answer(false); });
}

void UIPopupLinkAccount::Answer(bool link) {
    m_params.action(link);
    Hide();
}

} // namespace game
