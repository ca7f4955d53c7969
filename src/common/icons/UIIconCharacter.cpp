/*
 * Shows a character's picture with its marks for selection and lock, and passes a click on to
 * whoever set the callback, with the icon itself as argument.
 */
#include "common/icons/UIIconCharacter.h"

#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIIconCharacter, imgIcon, txtLv, goSelect, goLock, goReadyLvUp, btnSelect);

void UIIconCharacter::OnStart() {
    SetEventOnClick(btnSelect, [this] { EventClick(); });
}

void UIIconCharacter::SetData(int itemId, int, bool) {
    // An unknown key leaves a null row while the picture stays as it was. The count is ignored.
    dataRow = TableManager::_DATA_CHARACTER().GetRow(itemId);
    if (dataRow) imgIcon->SetSprite(Asset<Sprite>(dataRow->m_Icon));
}

void UIIconCharacter::ShowSelect(bool tf) {
    // The base keeps the flag that IsSelect reads; without this call the mark and the flag would
    // part.
    UIIcon::ShowSelect(tf);
    goSelect->SetActive(tf);
}

void UIIconCharacter::ShowLock(bool tf) {
    UIIcon::ShowLock(tf);
    goLock->SetActive(tf);
}

} // namespace game
