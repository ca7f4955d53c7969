#pragma once

#include "shop/events/UIPopupAttendanceEventItem.h"
#include "shop/events/UIPopupEvent.h"

namespace game {

/// The attendance calendar. Every day that is reached can be claimed once.
class UIPopupAttendanceEvent final : public UIPopupEvent {
    COMPONENT(UIPopupAttendanceEvent, UIPopupEvent);

public:
    /// Whether it has been shown since the game was started.
    static bool isShowToday();

protected:
    void OnShow(const IParams* p) override;

private:
    void UpdateUI();

    std::vector<Ref<UIPopupAttendanceEventItem>> list;
};

} // namespace game
