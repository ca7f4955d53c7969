/*
 * Checks a condition or names a shortage, and tells the player through the common message box. The
 * online checks return false once they have asked for the box, so a caller can give up at once;
 * nothing here waits for the player's answer.
 */
#include "app/popups/Refusals.h"

#include "app/NetworkBase.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"

namespace game {

bool RequireOnline() {
    if (NetworkBase::isConnect()) return true;
    UIPopupMessage::ShowOK(STR::TXT_NETWORK_ERROR());
    return false;
}

bool RequireOnlineTitled() {
    if (NetworkBase::isConnect()) return true;
    // Given twice because `ShowOK` with one argument would use the usual title.
    UIPopupMessage::ShowOK(STR::TXT_NETWORK_ERROR(), STR::TXT_NETWORK_ERROR());
    return false;
}

void ShowNotEnoughCoin() {
    UIPopupMessage::ShowOK(STR::TXT_MSG_NOT_ENOUGH_COIN_TITLE(), STR::TXT_MSG_NOT_ENOUGH_COIN_TEXT());
}

void ShowNotEnoughCash() {
    UIPopupMessage::ShowOK(STR::TXT_MSG_NOT_ENOUGH_CASH_TITLE(), STR::TXT_MSG_NOT_ENOUGH_CASH_TEXT());
}

void ShowNotEnoughMaterial() {
    UIPopupMessage::ShowOK(STR::TXT_MSG_NOT_ENOUGH_ENCHANT_ITEM_TITLE(), STR::TXT_MSG_NOT_ENOUGH_ENCHANT_ITEM_TEXT());
}

} // namespace game
