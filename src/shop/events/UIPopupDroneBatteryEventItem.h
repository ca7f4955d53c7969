#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class UIIconItem;
struct Data_Event_RewardGroupRow;

/// One tier of any event in which an item is collected.
class UIPopupDroneBatteryEventItem final : public Component {
    COMPONENT(UIPopupDroneBatteryEventItem, Component);

public:
    enum class eType { Battery, Pumbkin, Xmas };

    /// A key of Data_Event.
    static int EventOf(eType type);

    /// Shows the row. `cb` is called after a claim.
    void Set(int eventItem, const Data_Event_RewardGroupRow& row, Callback<> cb, eType type);
    void OnClickGet();

protected:
    void OnStart() override;

private:
    int Held() const;
    bool IsClaimed() const;

    Ref<Label> txtDay, txtGet, txtComplete;
    Ref<Button> btnGet;
    Ref<Object> goComplete, goGoal;
    Ref<UIIconItem> rewardItem;
    Ref<Slider> sldProgress;

    const Data_Event_RewardGroupRow* m_row = nullptr;
    eType m_Type{};
    int m_eventItem = 0;
    Callback<> cbGet;
};

} // namespace game
