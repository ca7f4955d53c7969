#include "engine/platform/ErrorBox.h"

#include <SDL.h>

#include <csignal>

namespace engine {

void ShowErrorBox(const std::string& text) {
    // The window's library turns a request to end (a logout's, a kill's) into an event for the game's loop, which no
    // longer runs: the box would ignore it and keep the process until OK. The game is over, so let such a request end
    // the process at once, as it would any program.
    for (const int request : {SIGTERM, SIGINT}) std::signal(request, SIG_DFL);
    // Of its own, with no window as parent: the game's may never have opened, or be gone.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Standfast", text.c_str(), nullptr);
}

} // namespace engine
