#pragma once

#include <string>

namespace engine {

/// Shows why the game cannot go on in a desktop message box, for a player who started it from a launcher and sees no
/// terminal, and waits until it is closed, or until the process is asked to end (SIGTERM, SIGINT), which ends it.
/// Without a desktop it shows nothing and returns at once.
void ShowErrorBox(const std::string& text);

} // namespace engine
