#pragma once

#include "engine/ui/tween/Tween.h"

namespace engine {

/// Of the alpha of whatever `Tinted` finds on the object.
class TweenAlpha final : public Tween {
    COMPONENT(TweenAlpha, Tween);

public:
    float from = 1, to = 1;

protected:
    void Apply(float share) override;
};

} // namespace engine
