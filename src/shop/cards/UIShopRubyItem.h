#pragma once

#include "shop/cards/UIShopCard.h"

namespace game {

struct Data_Shop_RubyRow;

/// The card of a pack of rubies.
class UIShopRubyItem final : public UIShopCard {
    COMPONENT(UIShopRubyItem, UIShopCard);

public:
    /// Gives the cards the product table's rows, in order. Cards past its end stay as they are.
    static void Fill(const std::vector<Ref<UIShopRubyItem>>& items, const Callback<>& cb);

    /// `action` runs after a purchase, and is kept only for a product that the store's catalogue has.
    void SetData(const Data_Shop_RubyRow& row, Callback<> action);

private:
    void OnBuyTapped() override;

    const Data_Shop_RubyRow* m_row = nullptr;
    Callback<> cb;
};

} // namespace game
