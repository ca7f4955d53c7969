/*
 * Opens the energy offer when a start costs too much, and holds the callback that tries the start
 * again.
 */
#include "shop/energy/UIPopupShopBuyEnergy2.h"

#include "account/Energy.h"
#include "app/popups/PopupManager.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupShopBuyEnergy2);

bool UIPopupShopBuyEnergy2::RequireEnergy(int cost, Callback<> retry) {
    if (GameManager::ENERGY::Energy() >= cost) return true;
    Params params;
    params.eve = [cost, retry] {
        // One grant may fall short: at a cost of 10, reaching 7 retries nothing.
        if (GameManager::ENERGY::Energy() >= cost) retry();
    };
    PopupManager::ActivePopup<UIPopupShopBuyEnergy2>(params);
    return false;
}

void UIPopupShopBuyEnergy2::OnShow(const IParams* p) {
    if (!KeepParams(p, m_params)) m_params = {};
    Super::OnShow(p);
}

} // namespace game
