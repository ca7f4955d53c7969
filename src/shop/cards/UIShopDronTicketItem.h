#pragma once

#include "shop/cards/UIShopCard.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

struct Data_Shop_Dron_TicketRow;

/// The card of some drone tickets, for rubies.
class UIShopDronTicketItem final : public UIShopCard {
    COMPONENT(UIShopDronTicketItem, UIShopCard);

public:
    /// A card without a row does nothing.
    void SetData(const Data_Shop_Dron_TicketRow* row);

private:
    void OnBuyTapped() override;
    void Purchase() const;

    /// No ticket can be had for an ad yet, so the shipped card leaves this out.
    OptionalRef<Label> txtAdsCount;

    const Data_Shop_Dron_TicketRow* m_row = nullptr;
};

} // namespace game
