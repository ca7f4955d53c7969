#pragma once

#include <string>

namespace engine {

class Engine;
class Window;

/// Runs frames in real time, no faster than the screen's frame limit, until the game quits. A screen left alone is
/// drawn at its resting rate (`Resting`).
void RunMainLoop(Engine& engine, Window& window);

/// Lays a line of text over the top of the screen for some seconds, whatever the game shows.
void ShowNotice(std::string text);

} // namespace engine
