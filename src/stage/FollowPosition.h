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

} // namespace game
