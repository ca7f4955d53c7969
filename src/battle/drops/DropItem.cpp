/*
 * Gives a dropped item its name and icon from its table row, and plays an effect when it is picked
 * up. The pick-up grants nothing.
 */
#include "battle/drops/DropItem.h"

#include "app/audio/Sound.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace game {

REGISTER(DropItem, txtName, icon);

void DropItem::Set(const Data_ItemRow* row) {
    IngameDropObject::Set(row);
    SetName(TableExtensions::GetName(row));
    // A template may lack the icon or the text, and a null row leaves the earlier sprite in place.
    if (icon && row) icon->SetSprite(Asset<Sprite>(row->m_Icon));
}

void DropItem::SetName(std::string text) {
    if (txtName) txtName->SetText(std::move(text));
}

void DropItem::OnItemGet() {
    GameManager::PlayFX("Eff_get_item");
}

} // namespace game
