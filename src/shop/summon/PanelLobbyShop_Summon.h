#pragma once

#include "account/ShopRecords.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class UIMileageReward;

/// The section that sells several draws at once. Each summon counts toward a cycle of rewards. It needs the backend.
class PanelLobbyShop_Summon final : public Component {
    COMPONENT(PanelLobbyShop_Summon, Component);

public:
    void Show();

protected:
    void OnStart() override;

private:
    void Load();
    /// Starts a new cycle.
    void InitData();
    void Save() const;
    void UpdateUI();

    void OnSummonTapped();
    void EventClickGet();
    /// `_idx` is the reward's number, from 1.
    void EventClickMileageReward(int _idx);
    void EventClickMileageInfo();

    Ref<Button> btnGet, btnHelp, btnMileageInfo;
    Ref<Label> txtPrice, txtLocTitle, txtLocContent, txtMileageTitle, txtMileage;
    Ref<Slider> sMileage;
    std::vector<Ref<UIMileageReward>> MileageRewards;

    std::optional<ShopSummonMileageRecord> jsonData;
};

} // namespace game
