/*
 * Sends stderr to a device that takes nothing and checks that logging, fault reports and a failing
 * save go on without throwing. StderrOn redirects the stream for one scope at a time, so the test
 * can then switch to a real file and see that output works again.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Fault.h"
#include "engine/store/Store.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Points stderr at `file` while it lives, as a shell's `2>` would.
class StderrOn {
public:
    // The old stderr must be duplicated before dup2 replaces it, or there would be nothing to go
    // back to. The opened descriptor can be closed at once, because stderr now refers to the same
    // file.
    explicit StderrOn(const std::filesystem::path& file) : m_saved(dup(STDERR_FILENO)) {
        const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        dup2(opened, STDERR_FILENO);
        close(opened);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StderrOn(const StderrOn&) = delete;
    StderrOn& operator=(const StderrOn&) = delete;
    ~StderrOn() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

using LogTest = EngineTest;

TEST_F(LogTest, ALineThatStderrDoesNotTakeIsDroppedAndTheNextOneArrivesWhole) {
    const auto fault = std::make_shared<int>(0);
    // Shared with the engine's options, so the test can make the save fail later; it is 0 while
    // the store opens.
    m_options.saveFault = fault;
    Restart();
    Store::Open();
    {
        const StderrOn full("/dev/full");
        const std::vector<std::pair<const char*, std::function<void()>>> writers{
            {"a developer's line", [] { Log::Error("lost"); }},
            {"a line of its own", [] { Log::Print("lost {}", 2); }},
            {"a fault", [] { Faults::Report("lost"); }},
            {"the save's trouble",
             [&] {
                 *fault = ENOSPC;
                 Store::SetInt("gold", 50);
                 RunFrames();
             }},
        };
        for (const auto& [what, write] : writers) EXPECT_NO_THROW(write()) << what;
    }
    // The fault is kept although its line was lost, and no other writer has caused one.
    EXPECT_EQ(Faults::Take(), std::vector<std::string>{"lost"});
    // The game went on: the save still knows why it waits.
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);
    EXPECT_TRUE(Store::HasUnsavedChanges());

    const std::filesystem::path file = m_folder / "stderr.txt";
    {
        const StderrOn taking(file);
        Log::Print("found {}", "again");
    }
    std::ifstream written(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "found again\n");
}

} // namespace
} // namespace engine
