#include "engine/core/Lines.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class LinesTest : public ::testing::Test {
protected:
    LinesTest() { std::filesystem::create_directories(m_folder); }
    ~LinesTest() override { std::filesystem::remove_all(m_folder); }

    std::string Read() const {
        std::ifstream written(m_file);
        return {std::istreambuf_iterator<char>(written), {}};
    }
    int Open() const { return open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR); }

    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("standfast-lines-" + std::to_string(getpid()));
    const std::filesystem::path m_file = m_folder / "lines.txt";
};

TEST_F(LinesTest, LinesOfTwoThreadsNeverMix) {
    const int file = Open();
    constexpr int kLines = 20000;
    std::atomic<int> ready = 0;
    const auto writer = [file, &ready](char letter) {
        // Both at once, so that their lines meet.
        for (++ready; ready < 2;) std::this_thread::yield();
        for (int i = 0; i < kLines; ++i) Lines::Write(file, std::string(40, letter));
    };
    std::thread first(writer, 'a'), second(writer, 'b');
    first.join();
    second.join();
    close(file);

    std::istringstream lines(Read());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_TRUE(line == std::string(40, 'a') || line == std::string(40, 'b')) << "line " << count << ": " << line;
    EXPECT_EQ(count, 2 * kLines);
}

// A file that may grow no further stands for a full disk: the write that reaches the limit is cut short there. In a
// process of its own, which the limit is for.
TEST_F(LinesTest, ALineCutShortByAFullDiskIsTakenBackWhole) {
    const auto cutShort = [this] {
        const int file = Open();
        Lines::Write(file, "first");
        rlimit full{};
        full.rlim_cur = 16;
        full.rlim_max = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &full);
        const bool taken = Lines::Write(file, "a line too long for what is left");
        Lines::Write(file, "last");
        close(file);
        return !taken && Read() == "first\nlast\n";
    };
    EXPECT_EXIT(std::_Exit(cutShort() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
