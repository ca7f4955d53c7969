#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks the root of a thing that moves, such as a unit or a shot. The colliders at and below it never meet each
/// other, and their contacts reach this object too.
class PhysicsBody final : public Component {
    COMPONENT(PhysicsBody, Component);
};

} // namespace engine
