#pragma once

#include "battle/hazards/GimmickWaterFall.h"

namespace game {

/// Every so often it has one of its water falls pour, and none of the others.
class Gimmick601 final : public Component {
    COMPONENT(Gimmick601, Component);

protected:
    void OnStart() override { StartTask(coTakeTurns()); }

private:
    Task coTakeTurns();

    std::vector<Ref<GimmickWaterFall>> listGimmick;
};

} // namespace game
