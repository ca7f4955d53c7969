/*
 * Registers the popup, which takes its behaviour from UIPopupEnergyOffer.
 */
#include "shop/energy/UIPopupShopBuyEnergy.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupShopBuyEnergy);

} // namespace game
