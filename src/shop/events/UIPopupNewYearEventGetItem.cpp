/*
 * Shows one reward as an icon with its name. The same index serves both: the icon takes it
 * directly, and the name comes from its row in the total index table.
 */
#include "shop/events/UIPopupNewYearEventGetItem.h"

#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupNewYearEventGetItem, item, txtItem);

void UIPopupNewYearEventGetItem::Set(int uniqueIndex, int getCount) {
    item->SetData(uniqueIndex, getCount, false);
    txtItem->SetText(TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(uniqueIndex)));
}

} // namespace game
