/*
 * Asks a yes or no question that names a ticket cost. ShowYN fills the labels and stores the
 * callback, and the buttons wired in OnStart pass the answer to the callback stored at that time.
 */
#include "lobby/drone/UIPopupDronReturn.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupDronReturn, btnY, btnN, txtY, txtN, txtTitle, txtMessage, txtTicketNum);

Ref<UIPopupBase> UIPopupDronReturn::ShowYN(const std::string& title, const std::string& message, int ticketCost,
                                           Callback<bool> eve, const std::string& yStr, const std::string& nStr) {
    const auto popup = PopupManager::ActivePopup<UIPopupDronReturn>();
    // The callback is dropped here, so the caller never gets an answer.
    if (!popup) return {};
    popup->txtTitle->SetText(title);
    popup->txtMessage->SetText(message);
    popup->txtTicketNum->SetText(ToText(ticketCost));
    popup->txtY->SetText(yStr.empty() ? STR::TXT_BTN_YES() : yStr);
    popup->txtN->SetText(nStr.empty() ? STR::TXT_BTN_NO() : nStr);
    popup->m_onAnswer = std::move(eve);
    return popup;
}

void UIPopupDronReturn::OnStart() {
    for (const bool yes : {true, false}) {
        SetEventOnClick(yes ? btnY : btnN, [this, yes] {
            // Answered before Hide, so the callback runs while this popup is still up.
            m_onAnswer(yes);
            Hide();
        });
    }
}

} // namespace game
