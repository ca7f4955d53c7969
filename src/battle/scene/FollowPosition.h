#pragma once

#include "app/Prelude.h"

namespace game {

/// Keeps its object where another is, without turning it.
class FollowPosition final : public Component {
    COMPONENT(FollowPosition, Component);

public:
    OptionalRef<Object> target;

protected:
    void OnAfterFrame() override {
        if (target) SetPosition(target->Position());
    }
};

} // namespace game
