#pragma once

#include "engine/ui/tween/Tween.h"

namespace engine {

/// Of the local angles, so it can go round more than once.
class TweenRotation final : public Tween {
    COMPONENT(TweenRotation, Tween);

public:
    Vec3 from, to;

protected:
    void Apply(float share) override { Owner().SetLocalRotation(Quat::Euler(Vec3::LerpUnclamped(from, to, share))); }
};

} // namespace engine
