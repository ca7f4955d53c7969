/*
 * Hands each card of the section its row of the drone ticket table.
 */
#include "shop/cards/PanelLobbyShop_Dron_Ticket.h"

#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "shop/cards/UIShopDronTicketItem.h"

namespace game {

REGISTER(PanelLobbyShop_Dron_Ticket, items, txtLocTitle);

void PanelLobbyShop_Dron_Ticket::Show() {
    // Rows are looked up from 1, so the first card takes row 1.
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetData(TableManager::_DATA_SHOP_DRON_TICKET().GetRow(i + 1));
}

} // namespace game
