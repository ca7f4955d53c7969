#pragma once

#include "app/Prelude.h"

namespace game {

// Lets the chapters share their zones' templates and still look their own.

/// Names the folder of models that the `Scenery` below it shows.
class MapTheme final : public Component {
    COMPONENT(MapTheme, Component);

public:
    std::string folder;
};

} // namespace game
