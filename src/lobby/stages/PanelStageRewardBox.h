#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_RewardRow;

/// A box on the star gauge, which opens at a number of stars.
class PanelStageRewardBox final : public Component {
    COMPONENT(PanelStageRewardBox, Component);

public:
    void Set(int nTarget, int nRewardIndex);

protected:
    void OnStart() override;

private:
    enum BoxState { kClosed, kCanOpen, kOpened };

    void SetState(BoxState state);
    void OpenBox();
    void cbGetReward(const std::vector<const Data_RewardRow*>& rows);

    std::vector<Ref<Object>> listbox;
    Ref<Button> btnBox;
    Ref<Label> txtTarget;

    int m_nRewardIndex = 0, m_nTargetCount = 0;
};

} // namespace game
