/*
 * Asks whether the player wants more rubies and, on yes, opens the list of packs in its place. The
 * caller's callback travels on to that list, which runs it on closing.
 */
#include "shop/ruby/UIPopupNotEnoughRuby.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/ruby/UIPopupBuyRuby.h"

namespace game {

REGISTER(UIPopupNotEnoughRuby, btnYes, btnNo, txtTitle, txtMessage);

void UIPopupNotEnoughRuby::Ask(Callback<> onClose) {
    Params params;
    params.onClose = std::move(onClose);
    PopupManager::ActivePopup<UIPopupNotEnoughRuby>(params);
}

void UIPopupNotEnoughRuby::OnStart() {
    SetEventOnClick(btnYes, this, &UIPopupNotEnoughRuby::OfferPacks);
    SetEventOnClick(btnNo, [this] { Hide(); });
}

void UIPopupNotEnoughRuby::OnShow(const IParams* p) {
    // Drops the callback of an earlier opening when none is passed.
    if (!KeepParams(p, m_params)) m_params = {};
}

void UIPopupNotEnoughRuby::OfferPacks() {
    UIPopupBuyRuby::Params params;
    // Handed over here only, so declining never runs it.
    params.onClose = m_params.onClose;
    PopupManager::ActivePopup<UIPopupBuyRuby>(params);
    Hide();
}

} // namespace game
