#pragma once

#include "engine/math/Color.h"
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

/// Of the local angles, so it can go round more than once.
class TweenRotation final : public Tween {
    COMPONENT(TweenRotation, Tween);

public:
    Vec3 from, to;

protected:
    void Apply(float share) override { Owner().SetLocalRotation(Quat::Euler(Vec3::LerpUnclamped(from, to, share))); }
};

class TweenScale final : public Tween {
    COMPONENT(TweenScale, Tween);

public:
    /// Takes the object from its present scale to `scale`, with its tween, which is added if it has none.
    static TweenScale& Begin(Object& object, float seconds, Vec3 scale);

    Vec3 from = Vec3::One, to = Vec3::One;

protected:
    void Apply(float share) override { Owner().SetLocalScale(Vec3::LerpUnclamped(from, to, share)); }
};

/// Of the alpha of whatever `Tinted` finds on the object.
class TweenAlpha final : public Tween {
    COMPONENT(TweenAlpha, Tween);

public:
    float from = 1, to = 1;

protected:
    void Apply(float share) override;
};

class TweenColor final : public Tween {
    COMPONENT(TweenColor, Tween);

public:
    Color from = Color::White, to = Color::White;

protected:
    void Apply(float share) override;
};

} // namespace engine
