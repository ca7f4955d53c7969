/*
 * Shows what opening a box would leave the player with, once in keys and once in rubies. Set reads
 * both balances and fills the labels, and its stored row, key type and counts are what the two
 * open buttons later work from. Either button checks that its own currency suffices, then goes
 * through Open, which plays the sound and fills the labels again.
 */
#include "shop/box/UIPopupShopBuyBox.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/Till.h"
#include "shop/box/KeyPictures.h"
#include "shop/box/UIPopupShopBuyResult.h"

namespace game {

REGISTER(UIPopupShopBuyBox, txtBoxName, txtTicket, txtTicketCount, txtTicketCountAfter, txtTicketPrice, txtCash,
         txtCashCount, txtCashAfter, txtCashPrice, listBox, listTicket, listTicket2, btnOpenByTicket, btnOpenByCash,
         btnExit);

void UIPopupShopBuyBox::OnStart() {
    SetEventOnClick(btnOpenByTicket, this, &UIPopupShopBuyBox::OpenByTicket);
    SetEventOnClick(btnOpenByCash, this, &UIPopupShopBuyBox::OpenByCash);
    SetEventOnClick(btnExit, [this] { Hide(); });
}

void UIPopupShopBuyBox::Set(const Data_Shop_Treasure_BoxRow* row, int keyType) {
    if (!row) return;
    // Kept, with the key type, so that Open can call Set again; the row must outlive its use here.
    m_row = row;
    m_keyType = keyType;
    for (const auto& pictures : {listBox, listTicket, listTicket2}) ShowPictureOfKey(pictures, keyType);

    ticketCount = CDBItem::GetItemCount(keyType);
    txtTicket->SetText(TableExtensions::GetName(TableManager::_DATA_ITEM().GetRow(keyType)));
    txtTicketCount->SetText(ToText(ticketCount));
    // Clamped, so that a player without keys sees 0 left and not -1.
    txtTicketCountAfter->SetText(ToText(std::max(ticketCount - 1, 0)));
    txtTicketPrice->SetText("X1");
    txtTicketPrice->SetColor(ticketCount > 0 ? colorWhite : colorDisable);

    const int rubies = GameManager::ACCOUNT::CashTotal();
    // May be negative: with 50 rubies and a price of 80 it is -30, shown as it is, and the price
    // turns to colorDisable.
    price = rubies - row->m_price_ruby;
    txtCashCount->SetText(ToText(rubies));
    txtCashAfter->SetText(ToText(price));
    txtCashPrice->SetText(Format("X{0}", row->m_price_ruby));
    txtCashPrice->SetColor(price >= 0 ? colorWhite : colorDisable);
}

void UIPopupShopBuyBox::OpenByTicket() {
    // The count is the one Set last read. It starts at 0, so this path cannot reach Open before a
    // row has been set.
    if (ticketCount > 0) {
        Open();
    } else {
        UIPopupMessage::ShowOK(STR::TXT_MSG_NOT_ENOUGH_KEY_TITLE(), STR::TXT_MSG_NOT_ENOUGH_KEY_TEXT());
    }
}

void UIPopupShopBuyBox::OpenByCash() {
    if (m_row && Till::RequireRubies(m_row->m_price_ruby)) Open();
}

void UIPopupShopBuyBox::Open() {
    PopupManager::Get<UIPopupShopBuyResult>()->Hide();
    GameManager::PlayFX("Eff_box");
    // Reads both balances afresh, so the labels and the next key check do not rest on old counts.
    Set(m_row, m_keyType);
}

} // namespace game
