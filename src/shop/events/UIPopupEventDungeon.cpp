#include "shop/events/UIPopupEventDungeon.h"

//INC

namespace game {

REGISTER(UIPopupEventDungeon, btnClose, rtContent, ListItem);

void UIPopupEventDungeon::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupEventDungeon::OnShow(const IParams*) {
    rtContent->DestroyChildren();
    for (const auto* row : TableManager::_DATA_DAILYDUNGEON().ALLROWS) ListItem.Instantiate(rtContent)->Set(*row);
}

} // namespace game
