/*
 * Makes item icons under the grid and keeps them in a list, so that they can be destroyed together
 * on hiding or before a refill.
 */
#include "common/rewards/UIPopupRewardIcons.h"

#include "app/EngineExtensions.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupRewardIcons, iconAssets, txtTitle, btnClose, grid);

void UIPopupRewardIcons::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupRewardIcons::AddIcon(int itemId, int count) {
    if (itemId == 0) return;
    iconItem.push_back(iconAssets->GetItem(grid));
    iconItem.back()->SetData(itemId, count, false);
}

void UIPopupRewardIcons::ClearIcons() {
    // The list is emptied before the first icon is destroyed, so Icons() never returns destroyed
    // ones.
    for (const Ref<UIIconItem> icon : std::exchange(iconItem, {})) icon->Owner().DestroyImmediate();
}

} // namespace game
