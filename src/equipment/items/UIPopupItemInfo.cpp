/*
 * Fills the popup from the material's table row and the size of its stack.
 */
#include "equipment/items/UIPopupItemInfo.h"

#include "app/EngineExtensions.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupItemInfo, imgIcon, txtName, txtComment, txtCount);

void UIPopupItemInfo::OnShow(const IParams* p) {
    Params params;
    // The params are needed only while the labels are filled, so they stay local. They must hold
    // an item that has a table row.
    if (!KeepParams(p, params)) return;
    const Data_ItemRow* row = params.itemData->ItemRow();
    SetTexture(imgIcon, row->m_Icon);
    txtName->SetText(TableExtensions::GetName(row));
    txtComment->SetText(TableExtensions::GetContents(row));
    txtCount->SetText(ToText(params.itemData->Count()));
}

} // namespace game
