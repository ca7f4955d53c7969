#include "engine/platform/ErrorBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

pid_t g_game = 0;

/// Runs in every process forked while the box is up. The window's library may show the box from a process of its own,
/// which would outlive the game when only the game is asked to end, and keep the box on the screen with nothing behind
/// it: it ends with the game.
void EndWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have ended before it could be told.
    if (getppid() != g_game) raise(SIGTERM);
}

} // namespace

void ShowErrorBox(const std::string& text) {
    // The window's library turns a request to end (a logout's, a kill's) into an event for the game's loop, which no
    // longer runs: the box would ignore it and keep the process until OK. The game is over, so let such a request end
    // the process at once, as it would any program.
    for (const int request : {SIGTERM, SIGINT}) std::signal(request, SIG_DFL);
    g_game = getpid();
    [[maybe_unused]] static const bool kForksEndWithTheGame = pthread_atfork(nullptr, nullptr, EndWithTheGame) == 0;
    // Of its own, with no window as parent: the game's may never have opened, or be gone.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Standfast", text.c_str(), nullptr);
}

} // namespace engine
