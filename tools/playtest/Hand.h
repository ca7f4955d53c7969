#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "playtest/Driver.h"

/// Acts on the game as a player's hand does, through pointer events alone.
namespace playtest::Hand {

/// Scrolls every list around the object until its middle is in view, if that can be done.
void Reveal(Driver& driver, engine::Ref<engine::Object> object);
/// Presses at a screen point for a frame, and lets go.
void Tap(Driver& driver, engine::Vec2 point);
void Drag(Driver& driver, engine::Vec2 from, engine::Vec2 to, double seconds);
/// Holds the stick from the next frame on; zero lets go. Returns false if there is no stick, or it is covered.
bool HoldStick(engine::Vec2 direction);

} // namespace playtest::Hand
