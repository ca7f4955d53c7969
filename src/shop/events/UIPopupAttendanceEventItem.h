#pragma once

#include "app/Prelude.h"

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

} // namespace game
