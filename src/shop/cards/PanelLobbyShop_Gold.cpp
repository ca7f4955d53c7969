/*
 * Gives the gold cards their rows, and finds the first one whose badge is on.
 */
#include "shop/cards/PanelLobbyShop_Gold.h"

#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "shop/cards/UIShopGoldItem.h"

namespace game {

REGISTER(PanelLobbyShop_Gold, items, txtLocTitle);

void PanelLobbyShop_Gold::Show() {
    // Card 0 takes row 1, so the order of items decides which goods appear where.
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetData(TableManager::_DATA_SHOP_GOLD().GetRow(i + 1));
}

Ref<UIShopGoldItem> PanelLobbyShop_Gold::CardWithBadge() const {
    const auto found = std::ranges::find_if(items, [](Ref<UIShopGoldItem> card) { return card->HasBadge(); });
    return found == items.end() ? nullptr : *found;
}

} // namespace game
