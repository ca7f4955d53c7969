// What the player is told when a grant goes to the mail (GameManager::_EventToMail), in whichever scene it happens.

#include "account/Grant.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"

namespace game {
namespace {

void Tell(GameManager::ToMail why) {
    using enum GameManager::ToMail;
    UIPopupMessage::ShowOK(why == InventoryFull ? STR::TXT_INVENTORY_MAX_MAIL_SEND() : STR::TXT_ITEM_TO_MAIL());
}

[[maybe_unused]] const bool kListening = [] {
    GameManager::_EventToMail().Add(Tell);
    return true;
}();

} // namespace
} // namespace game
