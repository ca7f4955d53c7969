#pragma once

#include "common/missions/UIPopupWithMissions.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// A banner with a run's missions, which closes by itself.
class UIPopupBattleMission final : public UIPopupWithMissions {
    COMPONENT(UIPopupBattleMission, UIPopupWithMissions);

public:
    /// For after it is shown.
    void Set(const BattleMissions& battleMission);

protected:
    void OnStart() override;
    void OnShow(const IParams*) override { fTime = Time::Now(); }

private:
    Task coClose();

    Ref<Label> txtStageGroup;
    Ref<Button> btnClose;

    double fTime = 0;
};

} // namespace game
