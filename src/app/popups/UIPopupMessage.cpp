/*
 * Fills one shared box with a notice or a question, and passes the tap to the callback that came
 * with it. The static calls find the box in the registry and hand over to `SetOK` or `SetYN`,
 * which both show it through `Present` and then store the callback. The buttons are bound in
 * `OnStart` to handlers that read the stored callback at the tap, so a new message need not bind
 * them again.
 */
#include "app/popups/UIPopupMessage.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupMessage, btnY, btnN, btnOK, txtY, txtN, txtOK, txtTitle, txtMessage);

Ref<UIPopupBase> UIPopupMessage::ShowOK(const std::string& message) {
    return ShowOK(STR::TXT_POPUP_MESSAGE_TITLE(), message);
}

Ref<UIPopupBase> UIPopupMessage::ShowOK(const std::string& title, const std::string& message, Callback<> eve,
                                        const std::string& okStr) {
    const auto popup = PopupManager::Get<UIPopupMessage>();
    if (popup) popup->SetOK(title, message, std::move(eve), okStr);
    return popup;
}

Ref<UIPopupBase> UIPopupMessage::ShowYN(const std::string& title, const std::string& message, Callback<bool> eve,
                                        const std::string& yStr, const std::string& nStr) {
    const auto popup = PopupManager::Get<UIPopupMessage>();
    if (popup) popup->SetYN(title, message, std::move(eve), yStr, nStr);
    return popup;
}

void UIPopupMessage::SetOK(const std::string& title, const std::string& message, Callback<> eve,
                           const std::string& okStr) {
    Present(title, message, false);
    // Replaces the callback of an earlier notice also when the new one is empty, so an old
    // callback is not run for a new message.
    _EeventClickOK = std::move(eve);
    txtOK->SetText(okStr.empty() ? STR::TXT_BTN_OK() : okStr);
}

void UIPopupMessage::SetYN(const std::string& title, const std::string& message, Callback<bool> eve,
                           const std::string& yStr, const std::string& nStr) {
    Present(title, message, true);
    _EeventClickYN = std::move(eve);
    txtY->SetText(yStr.empty() ? STR::TXT_BTN_YES() : yStr);
    txtN->SetText(nStr.empty() ? STR::TXT_BTN_NO() : nStr);
}

void UIPopupMessage::Present(const std::string& title, const std::string& message, bool asks) {
    // Runs also when the box is already shown; the texts written below then replace those of the
    // former message.
    Show();
    // Sets all three buttons each time, because the box may last have been used for the other kind
    // of message.
    btnOK->SetActive(!asks);
    btnY->SetActive(asks);
    btnN->SetActive(asks);
    txtTitle->SetText(title);
    txtMessage->SetText(message);
}

const std::string& UIPopupMessage::Message() const {
    return txtMessage->Text();
}

bool UIPopupMessage::Holds(const Button& button) const {
    // Compares addresses, so it holds for these very buttons, active or not.
    return &button == btnOK.Get() || &button == btnY.Get() || &button == btnN.Get();
}

void UIPopupMessage::OnStart() {
    // A click carries no answer, so each binding supplies its own.
    SetEventOnClick(btnY, [this] { Answer(true); });
    SetEventOnClick(btnN, [this] { Answer(false); });
    SetEventOnClick(btnOK, this, &UIPopupMessage::Acknowledge);
}

void UIPopupMessage::Answer(bool yes) {
    _EeventClickYN(yes);
    Hide();
}

void UIPopupMessage::Acknowledge() {
    _EeventClickOK();
    Hide();
}

} // namespace game
