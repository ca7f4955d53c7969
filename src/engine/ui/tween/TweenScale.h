#pragma once

#include "engine/ui/tween/Tween.h"

namespace engine {

/// Of the local scale.
class TweenScale final : public Tween {
    COMPONENT(TweenScale, Tween);

public:
    /// Takes the object from its present scale to `scale`, with its tween, which is added if it has none.
    static TweenScale& Begin(Object& object, float seconds, Vec3 scale);

    Vec3 from = Vec3::One, to = Vec3::One;

protected:
    void Apply(float share) override { Owner().SetLocalScale(Vec3::LerpUnclamped(from, to, share)); }
};

} // namespace engine
