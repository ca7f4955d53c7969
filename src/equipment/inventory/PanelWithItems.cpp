/*
 * Lays out one icon per item in a scrolling grid. Icons come from a queue that only grows, so a
 * shorter list switches the surplus off and a later, longer one takes them up again.
 */
#include "equipment/inventory/PanelWithItems.h"

#include "app/navigation/LobbyNotes.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/layout/ScrollView.h"

namespace game {

REGISTER(PanelWithItems, iconAssets, scroll, grid, goEmpty);

void PanelWithItems::ShowItems(const std::vector<ItemPtr>& items) {
    while (m_iconQueue.size() < items.size()) {
        m_iconQueue.push_back(iconAssets->GetItem(grid));
        m_iconQueue.back()->_EventClick = [this](Ref<UIIconItem> icon) { EventClickItem(icon); };
    }
    // The queue's first icons, so that entry i shows `items[i]`. With 10 icons queued and 4 items,
    // icons 0 to 3 are on and 4 to 9 are off.
    m_listItem.assign(m_iconQueue.begin(), m_iconQueue.begin() + std::ssize(items));
    for (size_t i = 0; i < m_iconQueue.size(); ++i) m_iconQueue[i]->SetActive(i < items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        m_listItem[i]->SetData(items[i]);
        m_listItem[i]->Owner().SetName(Format("item{0}", items[i]->TableIdx()));
    }
    goEmpty->SetActive(items.empty());
}

void PanelWithItems::ScrollToTop() {
    scroll->SetOffset(0);
}

void PanelWithItems::UpdateModel(const CDBItem& item) {
    LobbyNotes::Get().itemWorn.Fire(item.Type());
}

} // namespace game
