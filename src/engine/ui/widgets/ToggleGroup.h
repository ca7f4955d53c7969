#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Lets at most one of the toggles below it be on.
class ToggleGroup final : public Component {
    COMPONENT(ToggleGroup, Component);

public:
    /// Whether the one that is on may be switched off, leaving none.
    bool allowSwitchOff = false;
};

} // namespace engine
