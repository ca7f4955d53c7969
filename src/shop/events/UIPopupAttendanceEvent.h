#pragma once

#include "shop/events/UIPopupEvent.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIIconItem;
struct Data_AttendanceRow;

/// One day of the attendance calendar.
class UIPopupAttendanceEventItem final : public Component {
    COMPONENT(UIPopupAttendanceEventItem, Component);

public:
    /// `cb` is called after a claim.
    void Set(const Data_AttendanceRow& row, Callback<> cb);
    void OnClickGet();

protected:
    void OnStart() override;

private:
    Ref<Label> txtDay;
    Ref<Button> btnGet;
    Ref<Object> goComplete;
    std::vector<Ref<UIIconItem>> listItem;

    const Data_AttendanceRow* m_row = nullptr;
    Callback<> cbGet;
};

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
