#pragma once

#include <string>

namespace game {

/// Starts the game on a new engine: on the title, unless a tool names another scene.
void Boot(const std::string& scene = {});

} // namespace game
