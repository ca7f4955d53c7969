#pragma once

#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_Item_GroupRow;

/// A slot of the daily list.
class UIListItem final : public PanelLobbyShop_Package_Item {
    COMPONENT(UIListItem, PanelLobbyShop_Package_Item);

public:
    /// A null row, or one that names no grant, shows the slot as closed.
    void ShowOffer(const Data_Shop_Item_GroupRow* row, bool isSale, bool isGet);

    Ref<Button> btnGet;

private:
    Ref<Label> txtPrice, txtEnd;
    Ref<Object> goReady, goEnd, goSale, goGold;
};

} // namespace game
