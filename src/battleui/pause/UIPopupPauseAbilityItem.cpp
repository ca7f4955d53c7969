/*
 * Shows one ability and passes a click on with its type. The handler is set once and reads m_type
 * and m_cbSelect at the click, so an item that is filled again answers for what Set() gave it
 * last.
 */
#include "battleui/pause/UIPopupPauseAbilityItem.h"

#include "app/EngineExtensions.h"
#include "common/abilities/UIAbilityFace.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupPauseAbilityItem, goCheck, btnAbility);

void UIPopupPauseAbilityItem::OnStart() {
    SetEventOnClick(btnAbility, [this] { m_cbSelect(m_type); });
}

void UIPopupPauseAbilityItem::Set(eABILITY_TYPE type, Callback<eABILITY_TYPE> cb) {
    m_type = type;
    m_cbSelect = std::move(cb);
    goCheck->SetActive(false);
    // A type without a row leaves the face as it is.
    if (const auto* row = TableExtensions::GetRow(TableManager::_DATA_ABILITY(), type))
        GetComponent<UIAbilityFace>()->Show(*row);
}

} // namespace game
