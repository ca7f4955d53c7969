#pragma once

#include "shop/energy/UIPopupEnergyOffer.h"

namespace game {

/// The energy offer for a start that lacks energy. It retries the start once some is gained.
class UIPopupShopBuyEnergy2 final : public UIPopupEnergyOffer {
    COMPONENT(UIPopupShopBuyEnergy2, UIPopupEnergyOffer);

public:
    struct Params : IParams {
        Callback<> eve;
    };

    /// Returns true if the player has the energy. Otherwise it opens the offer, and calls `retry` if that makes it
    /// enough.
    static bool RequireEnergy(int cost, Callback<> retry);

protected:
    void OnShow(const IParams* p) override;
    void OnEnergyGained() override { m_params.eve(); }

private:
    Params m_params;
};

} // namespace game
