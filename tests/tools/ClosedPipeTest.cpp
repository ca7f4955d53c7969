// Every program that the project ships outlives a reader of its output that has gone, as with `2>&1 | head -1`, and a
// file that may grow no further, as with `ulimit -f`.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Resources.h"

namespace {

namespace fs = std::filesystem;

struct Ending {
    /// Its exit status, or the signal that ended it; neither while it still runs.
    std::optional<int> status, signal;
};

/// Runs the program with its standard output and error on `output`, and gives how it ended within `seconds`; one
/// still running then is killed. With `fileBytes`, no file that it writes may grow past them.
Ending RunOn(const std::vector<std::string>& command, int output, double seconds, std::optional<rlim_t> fileBytes) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (fileBytes) {
            const rlimit most{.rlim_cur = *fileBytes, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &most);
        }
        // The game then stops for the want of a display, which it says on stderr.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execv(arguments[0], arguments.data());
        std::_Exit(127);
    }
    close(output);
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > due) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status)) return {.status = std::nullopt, .signal = WTERMSIG(status)};
    return {.status = WEXITSTATUS(status), .signal = std::nullopt};
}

/// A pipe whose reader has already gone.
int ClosedPipe() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    close(pipe[0]);
    return pipe[1];
}

TEST(ClosedPipeTest, NoProgramDiesOfAReaderThatHasGoneOrOfAFullFile) {
    const fs::path programs = engine::Resources::ShippedFolder();
    const fs::path folder = fs::temp_directory_path() / ("standfast-closed-pipe-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "wait.play";
    std::ofstream(script) << "wait 0.1\nscreen\n";
    const auto in = [&](const std::string& program) { return (programs / program).string(); };

    struct Case {
        std::vector<std::string> command;
        /// Nothing for a server, which must still be serving.
        std::optional<int> status;
    };
    const std::vector<Case> cases{
        {{in("standfast"), "--version"}, 0},
        {{in("standfast"), "--data-dir", folder / "game"}, 1},
        {{in("standfast"), "--no-such-option"}, 1},
        {{in("standfast-backend"), "--data-dir", folder / "server", "--port", "0"}, std::nullopt},
        {{in("standfast-backend"), "--data-dir", folder / "none", "ban", "--player", "someone"}, 1},
        {{in("playtest"), script}, 0},
        {{in("playtest"), "--fps", "0"}, 1},
        {{in("check-content"), "--help"}, 0},
        {{in("synth")}, 1},
    };
    for (const Case& given : cases) {
        const std::string what = fmt::format("{}", fmt::join(given.command, " "));
        const Ending ending = RunOn(given.command, ClosedPipe(), given.status ? 120 : 2, std::nullopt);
        EXPECT_EQ(ending.signal, std::nullopt) << what;
        EXPECT_EQ(ending.status, given.status) << what;

        // Its lines go to a file that is full at once, and so does its save or its database: a failed write for
        // each, never the end of the process. A server that cannot open its database stops, with a status.
        fs::remove_all(folder / "game");
        fs::remove_all(folder / "server");
        const int full = open((folder / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(full, 0);
        const Ending atTheLimit = RunOn(given.command, full, 120, 0);
        EXPECT_EQ(atTheLimit.signal, std::nullopt) << what << " at the file size limit";
        EXPECT_NE(atTheLimit.status, std::nullopt) << what << " at the file size limit";
    }
    fs::remove_all(folder);
}

} // namespace
