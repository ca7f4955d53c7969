#include "engine/platform/ErrorBox.h"

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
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

// On a desktop the window's library shows the box from a process that it forks, which waits for OK. Asked to end, the
// game ends, and that process, and the box, must go with it.
TEST(ErrorBoxTest, TheProcessOfTheBoxEndsWithTheGame) {
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(held.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        ShowErrorBox("The content is broken.");
        // As the window's library forks for the box. It holds the pipe open while it lives, and would end by itself
        // only long after the test gave up on it.
        if (fork() == 0) {
            close(held[0]);
            sleep(20);
            std::_Exit(0);
        }
        close(held[1]);
        std::raise(SIGTERM);
        std::_Exit(0);
    }
    close(held[1]);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);

    // Every end of the pipe that writes is closed once the box's process is gone.
    pollfd ended{.fd = held[0], .events = POLLIN, .revents = 0};
    ASSERT_EQ(poll(&ended, 1, 5000), 1) << "the box's process outlived the game";
    char byte = 0;
    EXPECT_EQ(read(held[0], &byte, 1), 0);
    close(held[0]);
}

} // namespace
} // namespace engine
