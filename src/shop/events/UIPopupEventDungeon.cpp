/*
 * Builds one card per row of the daily dungeon table each time the popup opens. It does not derive
 * from UIPopupEvent, so it wires its own close button.
 */
#include "shop/events/UIPopupEventDungeon.h"

#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupEventDungeon, btnClose, rtContent, ListItem);

void UIPopupEventDungeon::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupEventDungeon::OnShow(const IParams*) {
    // Keeps a repeated show from listing the cards twice.
    rtContent->DestroyChildren();
    for (const auto& row : TableManager::_DATA_DAILYDUNGEON()) ListItem.Instantiate(rtContent)->Set(row);
}

} // namespace game
