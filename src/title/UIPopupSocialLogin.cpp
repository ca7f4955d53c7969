/*
 * Offers a guest or a platform login and hands the choice to the callback given to Set. The guest
 * button first asks for a yes on a warning, and a no leaves this popup open.
 */
#include "title/UIPopupSocialLogin.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

using GameManager::eAccountType;

REGISTER(UIPopupSocialLogin, btnGuest, btnPlatform, btnClose);

void UIPopupSocialLogin::Set(Ref<UIPopupMessage> messageBox, Callback<eAccountType> action) {
    m_messageBox = messageBox;
    // Goes straight into m_params, since Show is called here without params.
    m_params.action = std::move(action);
    Show();
}

void UIPopupSocialLogin::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    SetEventOnClick(btnPlatform, [this] { Choose(eAccountType::ANDROID); });
    SetEventOnClick(btnGuest, [this] { WarnGuest(); });
}

void UIPopupSocialLogin::WarnGuest() {
    // Without a box from Set, the warning goes on the shared message popup.
    const Ref<UIPopupMessage> box = m_messageBox ? m_messageBox : PopupManager::Get<UIPopupMessage>();
    box->SetYN(STR::TXT_LOGIN_GUEST(), STR::TXT_LOGIN_GUEST_WARNING(), [this](bool yes) {
        if (yes) Choose(eAccountType::GUEST);
    });
}

void UIPopupSocialLogin::Choose(eAccountType kind) {
    m_params.action(kind);
    Hide();
}

} // namespace game
