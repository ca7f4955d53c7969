#pragma once

#include "app/popups/UIPopupBase.h"
#include "shop/events/UISlot.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Event_GrowupRow;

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
