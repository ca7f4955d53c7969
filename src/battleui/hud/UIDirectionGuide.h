#pragma once

#include "app/Prelude.h"

namespace engine {
class Renderer;
} // namespace engine

namespace game {

/// An arrow on the ground before the player, which shows where the stick points while it is held.
class UIDirectionGuide final : public Component {
    COMPONENT(UIDirectionGuide, Component);

protected:
    void OnAfterFrame() override;

private:
    Ref<Renderer> image;
};

} // namespace game
