#pragma once

#include "app/Prelude.h"

namespace game {

class PanelStageItem;

/// The map of one chapter: the start, a marker for each stage, and the player on the highest floor reached.
class PanelStageGroup final : public Component {
    COMPONENT(PanelStageGroup, Component);

public:
    /// Refreshes it if it is shown.
    void Set(bool isActive);
    void UpdateStageInfo();
    void CBSetPlayer(Vec3 position) { tsmPlayer->SetLocalPosition(position); }

protected:
    void OnWake() override;

private:
    /// The first is the start, which has no stage.
    std::vector<Ref<PanelStageItem>> listStage;
    Ref<Object> tsmPlayer;
};

} // namespace game
