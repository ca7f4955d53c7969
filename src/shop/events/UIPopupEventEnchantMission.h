#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;
struct Data_Event_GrowupRow;

/// One goal of the growth event.
class UISlot final : public Component {
    COMPONENT(UISlot, Component);

public:
    void Set(const Data_Event_GrowupRow& goal);

    /// The `m_Number` of the goal that it shows.
    int Index = 0;
    Ref<Button> btnGetReward;

private:
    Ref<Label> txtTitle, txtProcess;
    Ref<PanelLobbyShop_Package_Item> reward;
    /// The first shows while the goal can be claimed, the second once it has been.
    Ref<Object> goComplete, goGetReward;
};

/// The growth event: goals that count upgrades and runs, each of which pays once.
class UIPopupEventEnchantMission final : public UIPopupBase {
    COMPONENT(UIPopupEventEnchantMission, UIPopupBase);

public:
    /// The last goal of this number; null if there is none.
    static const Data_Event_GrowupRow* GetGrowupRow(int number);
    void OnClickGetReward(int number);

protected:
    void OnStart() override;
    void OnShow(const IParams*) override { UpdateUI(); }

private:
    std::vector<Ref<UISlot>> AllSlots() const;
    void UpdateUI();

    Ref<Button> btnClose;
    Ref<Label> txtDate;
    std::vector<Ref<UISlot>> slots;
    Ref<UISlot> LastSlot;
};

} // namespace game
