/*
 * Draws one reward as an icon, a grade frame and a count, looked up by item id.
 */
#include "shop/packages/PanelLobbyShop_Package_Item.h"

#include "app/EngineExtensions.h"
#include "common/icons/UIIconAssets.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(PanelLobbyShop_Package_Item, icon, imgGrade, txtCount, iconAssets);

void PanelLobbyShop_Package_Item::Set(int itemIndex, int nitemCount) {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(itemIndex);
    if (!grant) return;
    const auto* item = TableManager::_DATA_ITEM().GetRow(itemIndex);
    SetTexture(icon, grant->m_Icon);
    // A grant without a row in the item table has no grade of its own and gets the frame of grade
    // 0.
    imgGrade->SetStyle(iconAssets->GetBG(item ? item->m_Grade : 0));
    txtCount->SetText(Format("x{0}", nitemCount));
}

} // namespace game
