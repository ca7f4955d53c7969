#include "engine/platform/ErrorBox.h"

#include <SDL.h>

namespace engine {

void ShowErrorBox(const std::string& text) {
    // Of its own, with no window as parent: the game's may never have opened, or be gone.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Standfast", text.c_str(), nullptr);
}

} // namespace engine
