#pragma once

#include "common/missions/UIPopupWithMissions.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// In the lobby: the latest run through a stage. With all its stars earned, a new run can start from there.
class UIPopupBattleRecentRecord final : public UIPopupWithMissions {
    COMPONENT(UIPopupBattleRecentRecord, UIPopupWithMissions);

public:
    /// Show it only if this returns true; it does not when no run has been through.
    bool Set(int missionIndex);

protected:
    void OnStart() override;

private:
    void StartFromHere();

    Ref<Label> txtStartCost, txtChapter, txtFloor, txtRecordValue, txtMissionIndex;
    Ref<Button> btnOK, btnStart;
    Ref<Object> goStartLock;

    /// The floor to start from.
    int m_Stage = 0;
};

} // namespace game
