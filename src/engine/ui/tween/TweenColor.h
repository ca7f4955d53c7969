#pragma once

#include "engine/math/Color.h"
#include "engine/ui/tween/Tween.h"

namespace engine {

/// Of the colour of whatever `Tinted` finds on the object.
class TweenColor final : public Tween {
    COMPONENT(TweenColor, Tween);

public:
    Color from = Color::White, to = Color::White;

protected:
    void Apply(float share) override;
};

} // namespace engine
