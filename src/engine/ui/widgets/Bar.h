#pragma once

#include "engine/ui/widgets/Slider.h"

namespace engine {

/// A slider that only shows its value: health, experience, progress.
class Bar final : public Slider {
    COMPONENT(Bar, Slider);

public:
    Bar() : Slider("bar") { interactable = false; }
};

} // namespace engine
