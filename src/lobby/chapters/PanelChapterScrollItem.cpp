/*
 * Builds a path row from its prefab and shows the half that the chapter's parity picks.
 */
#include "lobby/chapters/PanelChapterScrollItem.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(PanelChapterScrollItem, leftItem, rightItem);

Ref<PanelChapterScrollItem> PanelChapterScrollItem::Create(int chapterIndex, Ref<Object> parent) {
    const auto row = Template<PanelChapterScrollItem>("UI/ListItem/chapterScrollItem").Instantiate(parent);
    row->Owner().SetSiblingIndex(0);
    row->Set(chapterIndex);
    return row;
}

void PanelChapterScrollItem::Set(int chapterIndex) {
    const bool isLeft = chapterIndex % 2 != 0;
    leftItem->SetActive(isLeft);
    rightItem->SetActive(!isLeft);
    // SetCallBack goes through `item`, so a Set must come first. Chapter 3 gives 3 % 2 = 1, the
    // left side.
    item = isLeft ? leftItem : rightItem;
    item->Set(chapterIndex, nullptr);
}

} // namespace game
