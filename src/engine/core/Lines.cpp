#include "engine/core/Lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <string>

namespace engine::Lines {
namespace {

void OnRefusedWrite(int /*signal*/) {}

/// Without this, a write to a pipe whose reader has gone (SIGPIPE), or past the most that a file may hold (SIGXFSZ, a
/// full disk as `ulimit -f` makes one), kills the process; with it, the write fails (EPIPE, EFBIG), as on any full
/// disk, and what wrote it goes on. A handler that does nothing rather than ignoring the signals, since programs that
/// this one starts (the desktop's opener of links) get a handled signal back as it was, but would keep an ignored one.
/// Set before `main`, so that no program that links this can forget it.
bool CatchRefusedWrites() {
    struct sigaction action{};
    action.sa_handler = OnRefusedWrite;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGPIPE, &action, nullptr) == 0 && sigaction(SIGXFSZ, &action, nullptr) == 0;
}

[[maybe_unused]] const bool kRefusedWritesCaught = CatchRefusedWrites();

struct Output {
    std::mutex mutex;
    /// The files whose last line was cut short where it could not be taken back: their next line starts afresh.
    std::set<int> cut;
};

Output& TheOutput() {
    static Output output;
    return output;
}

/// Takes the `written` bytes of a cut line back from a regular file that they end. Whether it could.
bool TakeBack(int file, ssize_t written) {
    struct stat status{};
    const off_t end = lseek(file, 0, SEEK_CUR);
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || end < written || status.st_size != end) return false;
    return ftruncate(file, end - written) == 0 && lseek(file, end - written, SEEK_SET) == end - written;
}

std::string_view WithoutLineEnd(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    return text;
}

} // namespace

bool Write(int file, std::string_view line) noexcept {
    try {
        Output& output = TheOutput();
        const std::scoped_lock lock(output.mutex);
        std::string bytes;
        bytes.reserve(line.size() + 2);
        if (output.cut.contains(file)) bytes += '\n';
        bytes.append(line);
        bytes += '\n';

        ssize_t written = 0;
        do {
            written = write(file, bytes.data(), bytes.size());
        } while (written < 0 && errno == EINTR);
        if (written == std::ssize(bytes)) {
            output.cut.erase(file);
            return true;
        }
        if (written > 0 && !TakeBack(file, written)) output.cut.insert(file);
        return false;
    } catch (...) { // A line that cannot even be made is dropped like one that is not taken.
        return false;
    }
}

bool Out(std::string_view text) noexcept {
    return Write(STDOUT_FILENO, WithoutLineEnd(text));
}

bool Err(std::string_view text) noexcept {
    return Write(STDERR_FILENO, WithoutLineEnd(text));
}

} // namespace engine::Lines
