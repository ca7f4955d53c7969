#pragma once

#include "account/CDBItem.h"
#include "app/navigation/PanelLobby.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

class UIIconAssets;
class UIIconItem;

/// A panel with a scrolling grid of the player's items. Its icons are reused by position, and never destroyed.
class PanelWithItems : public PanelLobby {
    COMPONENT(PanelWithItems, PanelLobby);

public:
    /// A tap on an icon of the grid.
    virtual void EventClickItem(Ref<UIIconItem> icon) = 0;

protected:
    /// Fills the grid and `m_listItem`. The icons keep their marks.
    void ShowItems(const std::vector<ItemPtr>& items);
    void ScrollToTop();
    /// Has the character on the lobby's stage wear what is now in the item's slot.
    static void UpdateModel(const CDBItem& item);

    Asset<UIIconAssets> iconAssets;
    /// The icons in use, in the grid's order.
    std::vector<Ref<UIIconItem>> m_listItem;

private:
    Ref<ScrollView> scroll;
    Ref<Object> grid;
    /// Shown in place of an empty grid.
    Ref<Object> goEmpty;

    std::vector<Ref<UIIconItem>> m_iconQueue;
};

} // namespace game
