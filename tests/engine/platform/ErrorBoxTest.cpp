#include "engine/platform/ErrorBox.h"

#include <SDL.h>

#include <csignal>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The window's library catches SIGTERM for the game's loop, which no longer runs once the box is up: a logout must end
// the process all the same.
TEST(ErrorBoxTest, ARequestToEndEndsTheProcessWhileTheBoxIsUp) {
    EXPECT_EXIT(
        {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
            SDL_InitSubSystem(SDL_INIT_EVENTS);
            // No desktop, so the box returns at once; what a request to end does is left as it was while it was up.
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            ShowErrorBox("The content is broken.");
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace engine
