/*
 * Asks a yes-or-no question and passes the answer to a callback. ShowYN fetches the popup and
 * SetYN shows and fills it. A click on either button then goes through Answer, which calls the
 * callback and hides the popup.
 */
#include "shop/summon/UIPopupMileageNotice.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupMileageNotice, btnY, btnN, txtY, txtN, txtTitle, txtMessage);

Ref<UIPopupBase> UIPopupMileageNotice::ShowYN(const std::string& title, const std::string& message, Callback<bool> eve,
                                              const std::string& yStr, const std::string& nStr) {
    const auto popup = PopupManager::Get<UIPopupMileageNotice>();
    if (popup) popup->SetYN(title, message, std::move(eve), yStr, nStr);
    return popup;
}

void UIPopupMileageNotice::SetYN(const std::string& title, const std::string& message, Callback<bool> eve,
                                 const std::string& yStr, const std::string& nStr) {
    Show();
    // Each call replaces the callback, so the answer goes to whoever asked last.
    m_onAnswer = std::move(eve);
    txtTitle->SetText(title);
    txtMessage->SetText(message);
    txtY->SetText(yStr.empty() ? STR::TXT_BTN_YES() : yStr);
    txtN->SetText(nStr.empty() ? STR::TXT_BTN_NO() : nStr);
}

void UIPopupMileageNotice::OnStart() {
    SetEventOnClick(btnY, [this] { Answer(true); });
    SetEventOnClick(btnN, [this] { Answer(false); });
}

void UIPopupMileageNotice::Answer(bool yes) {
    // The callback runs while the popup is still up; hiding waits until it returns.
    m_onAnswer(yes);
    Hide();
}

} // namespace game
