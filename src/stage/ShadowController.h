#pragma once

#include "app/Prelude.h"

namespace game {

/// Names a unit's shadow where that is an object of its own, so that death can switch it off.
class ShadowController final : public Component {
    COMPONENT(ShadowController, Component);

public:
    OptionalRef<Object> Shadow;
    Vec3 Scale = Vec3::One;
    Vec3 Offset;
};

} // namespace game
