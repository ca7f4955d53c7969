#pragma once

#include "app/Prelude.h"

namespace engine {
class Camera;
class Rect;
} // namespace engine

namespace game {

/// Eases a rectangle toward where a camera sees an object of the world.
class UIFollowTransform final : public Component {
    COMPONENT(UIFollowTransform, Component);

protected:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;

private:
    Ref<Camera> targetCamera;
    OptionalRef<Object> follow;
    Ref<Rect> rectTransform;
    /// The share of the way that a second's step would cover.
    float speed = 10;
};

} // namespace game
