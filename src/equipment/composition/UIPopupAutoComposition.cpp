/*
 * Asks a yes or no question and hands the answer to a stored callback. `ShowYN` activates the
 * popup first, then fills in its texts and the callback, and returns an empty reference if there
 * is no popup to fill.
 */
#include "equipment/composition/UIPopupAutoComposition.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupAutoComposition, btnY, btnN, txtTitle, txtMessage, txtWarning);

Ref<UIPopupAutoComposition> UIPopupAutoComposition::ShowYN(const std::string& title, bool isWarning, Callback<bool> eve,
                                                           const std::string& yStr, const std::string& nStr) {
    const auto popup = PopupManager::ActivePopup<UIPopupAutoComposition>();
    if (!popup) return {};
    popup->txtTitle->SetText(title);
    // The plain message and the warning exclude each other.
    popup->txtMessage->SetActive(!isWarning);
    popup->txtWarning->SetActive(isWarning);
    popup->btnY->Caption()->SetText(yStr.empty() ? STR::TXT_BTN_YES() : yStr);
    popup->btnN->Caption()->SetText(nStr.empty() ? STR::TXT_BTN_NO() : nStr);
    popup->m_answer = std::move(eve);
    return popup;
}

void UIPopupAutoComposition::OnStart() {
    SetEventOnClick(btnY, [this] { Answer(true); });
    SetEventOnClick(btnN, [this] { Answer(false); });
}

void UIPopupAutoComposition::Answer(bool yes) {
    // The callback runs before `Hide`, so what it does at once happens with this popup still open.
    m_answer(yes);
    Hide();
}

} // namespace game
