#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"

/// Hands the input events to the widgets, at the start of each frame.
namespace engine::Pointer {

/// Has that done from now on. The first canvas calls it.
void Start();

/// The topmost object that blocks at a screen point, over all screen canvases.
Ref<Object> Hit(Vec2 screenPoint);
/// The object that a press at that point would go to.
Ref<Object> PressTarget(Vec2 screenPoint);

/// The control that was pressed last. It stays selected until something else is pressed or it is deactivated.
Ref<Object> Selected();
void SetSelected(Ref<Object> object);

} // namespace engine::Pointer
