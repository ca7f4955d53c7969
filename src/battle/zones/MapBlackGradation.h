#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// Darkens the map beyond the zone being played, and fades that zone in.
class MapBlackGradation final : public Component {
    COMPONENT(MapBlackGradation, Component);

public:
    void SetPos(Vec3 up, Vec3 down);
    void PlayAnim();

private:
    Ref<Object> upSide, downSide, fadeInSide;
    /// They get the triggers "Play" and "Back".
    std::vector<Ref<Animator>> animators, backAnimators;
};

} // namespace game
