#pragma once

#include "shop/energy/UIPopupEnergyOffer.h"

namespace game {

/// The energy offer that the top bar and quests open.
class UIPopupShopBuyEnergy final : public UIPopupEnergyOffer {
    COMPONENT(UIPopupShopBuyEnergy, UIPopupEnergyOffer);
};

} // namespace game
