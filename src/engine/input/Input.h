#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Area.h"

namespace engine {

/// The keys that the game knows. WASD and the arrows both arrive as the four directions.
enum class Key { Up, Down, Left, Right, Backspace, Enter, Escape, Space };

constexpr auto EnumNames(Key) {
    return std::to_array<std::string_view>({"up", "down", "left", "right", "backspace", "enter", "escape", "space"});
}

/// Something the player did. Touch and mouse are one pointer, whose position is a screen point.
struct InputEvent {
    /// `FocusLost` and `FocusGained`: the window stopped or started taking the keyboard, as a phone's game goes to the
    /// background and comes back.
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost, FocusGained };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    /// In notches, positive away from the player.
    float wheel = 0;
    Key key = Key::Up;
    /// Typed characters, in UTF-8.
    std::string text;
};

/// Carries the player's actions from the window, or a tool that stands in for it, to the interface.
namespace Input {

/// Queues an event for the next frame.
void Push(InputEvent event);
/// The events that arrived since the frame before.
const std::vector<InputEvent>& Events();

/// Where the direction keys point, with y up: zero or of length one.
Vec2 KeyDirection();
/// Whether the window has the focus, as the events so far tell. True until one says otherwise.
bool HasFocus();

/// The part of the screen that no notch or rounded corner hides: all of it unless set.
Area SafeArea();
void SetSafeArea(Area pixels);

} // namespace Input
} // namespace engine
