#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_RewardRow;
struct Data_Stage_MissionRow;

/// A checkpoint on a chapter's map: its stars, its first-clear box, and the dots of the floors that lead up to it.
/// Positions are those within the map.
class PanelStageItem final : public Component {
    COMPONENT(PanelStageItem, Component);

public:
    /// Calls `cbSetPlayer` if the highest floor reached is its own or one of its dots.
    void Set(const Data_Stage_MissionRow& row, int topFloor, const Callback<Vec3>& cbSetPlayer);
    void SetDotPos(Vec3 previous);
    void DisableDot();

protected:
    void OnStart() override;

private:
    enum BoxState { kLocked, kWaiting, kTaken };

    void ShowDots(int topFloor, const Callback<Vec3>& cbSetPlayer);
    void Updatebox(BoxState state);
    void OpenBox();
    void cbGetReward(const std::vector<const Data_RewardRow*>& rows);

    std::vector<Ref<Object>> listStar, listBox, listLastBox;
    /// Each of the second lies on one of the first, and lights it.
    std::vector<Ref<Object>> listDot, listDotFront;
    Ref<Label> txtStage;
    Ref<Button> btnBox, btnStage;
    Color colorEnable, colorDisable;
    /// The room that dots leave round a marker.
    float fOffset = 20;

    const Data_Stage_MissionRow* m_row = nullptr;
    BoxState m_boxState = kLocked;
};

} // namespace game
