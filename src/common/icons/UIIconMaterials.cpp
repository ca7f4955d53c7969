/*
 * Writes the count as "x" and a number; the picture changes only for COIN, so with another id the
 * sprite already on the icon stays.
 */
#include "common/icons/UIIconMaterials.h"

#include "account/CDBItem.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIIconMaterials, imgIcon, txtCnt);

void UIIconMaterials::SetData(int itemId, int count, bool) {
    txtCnt->SetText(Format("x{0}", count));
    if (itemId != eTOTAL_INDEX::COIN) return;
    if (const auto* gold = TableManager::_DATA_TOTALINDEX().GetRow(itemId))
        imgIcon->SetSprite(Asset<Sprite>(gold->m_Icon));
}

void UIIconMaterials::Refresh() {
    // Without itemData the text from the last SetData stays.
    if (itemData) txtCnt->SetText(Format("x{0}", itemData->Count()));
}

} // namespace game
