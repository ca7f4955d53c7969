/*
 * Shows the block of sources for one missing thing and handles the jumps from it. The kind given
 * to `Set` is remembered, so that the help popup can explain the same thing.
 */
#include "equipment/items/UIPopupItemNavigation.h"

#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "engine/content/Register.h"
#include "equipment/inventory/PanelLobbyInventory.h"
#include "equipment/items/UIPopupItemNavigationHelp.h"

namespace game {

REGISTER(UIPopupItemNavigation, goDroneTicket, goCore, goChaosOil, OpenHelp, OpenShop, OpenExchange);

void UIPopupItemNavigation::Set(eITEM_NAVIGATION_TYPE type) {
    using enum eITEM_NAVIGATION_TYPE;
    // Relies on these two being the lowest and highest values of the enum. A value outside them
    // leaves the previous kind in place.
    if (type < DRONE_TICKET || type > CHAOS_OIL) return;
    navigationType = type;
    goDroneTicket->SetActive(type == DRONE_TICKET);
    goCore->SetActive(type == CORE);
    goChaosOil->SetActive(type == CHAOS_OIL);
}

void UIPopupItemNavigation::OpenHelp() {
    UIPopupItemNavigationHelp::Params params;
    params.navigationType = navigationType;
    PopupManager::ActivePopup<UIPopupItemNavigationHelp>(params);
}

void UIPopupItemNavigation::OpenShop() {
    Hide();
    PanelManager::Instance().ChangePanel(PANEL::SHOP);
}

void UIPopupItemNavigation::OpenExchange() {
    Hide();
    PanelManager::Instance().ChangePanel(PANEL::INVENTORY);
    // The tab is chosen after the change of panel, so that it is the last word on what the
    // inventory shows.
    PanelManager::Instance().GetPanel<PanelLobbyInventory>()->ShowTab(eTAB::MATERIAL);
}

} // namespace game
