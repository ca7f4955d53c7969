#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_Treasure_BoxRow;

/// Lets the player weigh a key against rubies for a box. It neither takes nor gives anything, and no screen opens it.
class UIPopupShopBuyBox final : public UIPopupBase {
    COMPONENT(UIPopupShopBuyBox, UIPopupBase);

public:
    /// Does nothing for a null row.
    void Set(const Data_Shop_Treasure_BoxRow* row, int keyType);

protected:
    void OnStart() override;
    void OnHide() override { Time::SetScale(1); }

private:
    void OpenByTicket();
    void OpenByCash();
    void Open();

    Ref<Label> txtBoxName, txtTicket, txtTicketCount, txtTicketCountAfter, txtTicketPrice;
    Ref<Label> txtCash, txtCashCount, txtCashAfter, txtCashPrice;
    std::vector<Ref<Object>> listBox, listTicket, listTicket2;
    Ref<Button> btnOpenByTicket, btnOpenByCash, btnExit;
    Color colorWhite = Color::White;
    Color colorDisable{1, 0.35f, 0.35f, 1};

    const Data_Shop_Treasure_BoxRow* m_row = nullptr;
    int m_keyType = 0;
    /// The rubies that would be left.
    int price = 0;
    int ticketCount = 0;
};

} // namespace game
