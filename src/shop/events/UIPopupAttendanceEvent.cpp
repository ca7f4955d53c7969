/*
 * Pairs the rows of the attendance table with the item widgets, in order. Opening the popup
 * records the showing in shared state, which isShowToday reads, and then fills the items. Each
 * item gets UpdateUI as its callback, so one claim redraws the whole calendar.
 */
#include "shop/events/UIPopupAttendanceEvent.h"

#include "account/Rewards.h"
#include "account/passes/CDBAttendance.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "common/icons/UIIconItem.h"
#include "common/rewards/UIPopupRewardList.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

struct Showing {
    bool happened = false;
};

} // namespace

REGISTER(UIPopupAttendanceEvent, list);

bool UIPopupAttendanceEvent::isShowToday() {
    return State<Showing>().happened;
}

void UIPopupAttendanceEvent::OnShow(const IParams*) {
    State<Showing>().happened = true;
    UpdateUI();
}

void UIPopupAttendanceEvent::UpdateUI() {
    // The counter advances only when a widget takes a row, so rows past the end of the list are
    // passed over.
    for (size_t i = 0; const auto& day : TableManager::_DATA_ATTENDANCE()) {
        if (i < list.size()) list[i++]->Set(day, [this] { UpdateUI(); });
    }
}

} // namespace game
