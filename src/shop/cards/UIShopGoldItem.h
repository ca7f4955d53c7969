#pragma once

#include "account/DailyLimits.h"
#include "shop/cards/UIShopCard.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_GoldRow;

/// The card of an amount of gold, for rubies or, a few times a day, for an ad.
class UIShopGoldItem final : public UIShopCard {
    COMPONENT(UIShopGoldItem, UIShopCard);

public:
    /// A card without a row does nothing.
    void SetData(const Data_Shop_GoldRow* row);
    bool HasBadge() const { return static_cast<bool>(goBdgedFree); }
    /// Whether the lobby should point to its free gold.
    bool LoadActivatedBadge() const;

protected:
    void OnStart() override;

private:
    DailyLimits::AdsCycle CardAds() const;
    void OnBuyTapped() override;
    void Exchange() const;
    void WatchAd();
    void OnAdEarned();

    /// Only a card that can be had for ads has these.
    OptionalRef<Button> btnAds;
    OptionalRef<Label> txtAdsCount, txtFreeOpen;
    OptionalRef<Object> goBdgedFree;

    const Data_Shop_GoldRow* m_row = nullptr;
};

} // namespace game
