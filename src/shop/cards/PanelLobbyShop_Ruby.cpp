/*
 * Leaves the filling of its cards to UIShopRubyItem::Fill, which gets the whole list at once.
 */
#include "shop/cards/PanelLobbyShop_Ruby.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "shop/cards/UIShopRubyItem.h"

namespace game {

REGISTER(PanelLobbyShop_Ruby, items, txtLocTitle);

void PanelLobbyShop_Ruby::Show() {
    UIShopRubyItem::Fill(items, {});
}

} // namespace game
