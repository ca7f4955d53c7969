/*
 * Routes the short ways of setting an icon's data into the one that each kind of icon implements,
 * and sets the anchors and alpha of its object.
 */
#include "common/icons/UIIcon.h"

#include "account/CDBItem.h"
#include "common/icons/UIIconAssets.h"
#include "engine/content/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/Group.h"

namespace game {

REGISTER(UIIcon, iconAssets);

void UIIcon::SetData(int itemId, int count) {
    tableidx = itemId;
    itemcount = count;
    SetData(itemId, count, false);
}

// The item must not be null, as it is read at once. It is stored first, so that the override can
// already use it.
void UIIcon::SetData(ItemPtr item) {
    itemData = std::move(item);
    SetData(itemData->TableIdx(), itemData->Count(), false);
}

void UIIcon::SetAnchor(Vec2 min, Vec2 max) {
    GetComponent<Rect>()->SetAnchors(Area::Between(min, max));
}

void UIIcon::SetAlpha(float f) {
    GetComponent<Group>()->SetAlpha(f);
}

} // namespace game
