#pragma once

#include "app/Prelude.h"

namespace game {

/// Keeps its object where a target stands, without turning it.
class FollowPosition final : public Component {
    COMPONENT(FollowPosition, Component);

public:
    OptionalRef<Object> target;

protected:
    void OnAfterFrame() override;
};

/// Moves its object to the top of its scene, and has it follow the player.
class SetParentNull final : public Component {
    COMPONENT(SetParentNull, Component);

protected:
    void OnWake() override { Owner().SetParent(nullptr); }
    void OnStart() override;
};

} // namespace game
