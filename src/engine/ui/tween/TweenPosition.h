/*
 * Sets its owner's local position at each step, unclamped, so an overshooting ease carries it past
 * `to`.
 */
#pragma once

#include "engine/ui/tween/Tween.h"

namespace engine {

/// Of the local position.
class TweenPosition final : public Tween {
    COMPONENT(TweenPosition, Tween);

public:
    Vec3 from, to;

protected:
    void Apply(float share) override { Owner().SetLocalPosition(Vec3::LerpUnclamped(from, to, share)); }
};

} // namespace engine
