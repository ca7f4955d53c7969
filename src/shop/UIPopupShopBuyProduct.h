#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_Dron_TicketRow;
struct Data_Shop_GoldRow;
struct Data_Shop_Item_GroupRow;

/// Has a purchase for gold or rubies confirmed. The caller has checked the balance, and its action takes and gives.
class UIPopupShopBuyProduct final : public UIPopupBase {
    COMPONENT(UIPopupShopBuyProduct, UIPopupBase);

public:
    enum class PRICE { CASH = 1, GOLD = 2, FREE = 100 };

    void Set(const Data_Shop_Item_GroupRow& row, Callback<> action);
    void Set(const Data_Shop_Item_GroupRow& row, int price, Callback<> action);
    void Set(const Data_Shop_GoldRow& row, Callback<> action);
    void Set(const Data_Shop_Dron_TicketRow& row, Callback<> action);

protected:
    void OnStart() override;
    void OnHide() override { Time::SetScale(1); }

private:
    void Offer(int grant, int count, PRICE currency, int price, Callback<> action);
    void Buy();

    Ref<Object> goCash, goGold;
    Ref<Image> imgIcon;
    Ref<Label> txtProductName, txtPrice;
    Ref<Button> btnClose, btBuy;

    Callback<> cbBuy;
};

} // namespace game
