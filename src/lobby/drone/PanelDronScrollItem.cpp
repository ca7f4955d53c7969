/*
 * Builds a row of the drone's path and fills one side of it.
 */
#include "lobby/drone/PanelDronScrollItem.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(PanelDronScrollItem, leftItem, rightItem);

Ref<PanelDronScrollItem> PanelDronScrollItem::Create(Ref<Object> parent) {
    const auto row = Template<PanelDronScrollItem>("UI/ListItem/dronScrollItem").Instantiate(parent);
    row->Owner().SetSiblingIndex(0);
    return row;
}

void PanelDronScrollItem::Set(int chapter, PanelDronChangeItem::SelectCallback cb) {
    // Both sides are switched before Item() is called, as it goes by whether leftItem is active:
    // chapter 4 turns that off and so fills rightItem.
    leftItem->SetActive(chapter % 2 != 0);
    rightItem->SetActive(chapter % 2 == 0);
    Item()->Set(chapter, std::move(cb));
}

} // namespace game
