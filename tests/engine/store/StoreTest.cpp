/*
 * Checks the store of saved values against a real folder: what is committed, what a kill or a full
 * disk leaves behind, and what trouble is reported. Values set during a frame wait in memory until
 * RunFrames commits them together; Restart drops what was not committed, and the next Store call
 * opens the save anew. Faults come from outside the store: a killed child process, a file size
 * limit, an overwritten save, or an error number in m_options.saveFault.
 */
#include "engine/store/Store.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/store/SaveFile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using StoreTest = EngineTest;

TEST_F(StoreTest, KeepsTypedValuesOfWholeFrames) {
    Store::SetInt("int", -3);
    Store::SetFloat("float", 2.0f);
    Store::SetString("empty", "");
    Store::SetInt("gone", 1);
    RunFrames();
    // Setting the value already held is no change, so nothing waits to be saved.
    Store::SetInt("int", -3);
    EXPECT_FALSE(Store::HasUnsavedChanges());
    Store::DeleteKey("gone");
    RunFrames();
    Store::SetInt("unfinished", 1);

    Restart();
    EXPECT_EQ(Store::GetInt("int"), -3);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    // A float is not read as an int: the fallback comes back.
    EXPECT_EQ(Store::GetInt("float", 9), 9);
    EXPECT_EQ(Store::GetString("empty", "absent"), "");
    EXPECT_FALSE(Store::HasKey("gone"));
    EXPECT_FALSE(Store::HasKey("unfinished"));
    EXPECT_EQ(fs::status(m_options.dataDir).permissions(), fs::perms::owner_all);
}

TEST_F(StoreTest, AKilledWriterNeverLeavesHalfAFrame) {
    constexpr int kKeys = 30, kKills = 40;
    const auto valueOf = [](int frame) { return std::string(500, 'x') + std::to_string(frame); };
    WriteResource("Scenes/Empty.xml", "<Scene/>");
    RandomSource random(5);
    int reached = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            // It writes until it is killed: every other one around its opening of the save, the rest once they
            // have committed.
            for (int written = 0;; ++written) {
                // Closing the pipe is the writer's signal. Even kills get it before the first
                // Store call, odd ones after one whole frame has been committed.
                if (written == kill % 2) close(started[1]);
                const int frame = Store::GetInt("frame") + 1;
                for (int key = 0; key < kKeys; ++key) Store::SetString(std::to_string(key), valueOf(frame));
                Store::SetInt("frame", frame);
                // Loads fold the log into the save, so some kills land in a fold.
                if (written % 3 == 2) Scenes::Load("Empty");
                RunFrames();
            }
        }
        // The parent's own copy must be closed too, or the read below would never see the pipe's
        // end.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random.Range(0, 15'000));
        ::kill(writer, SIGKILL);
        // The store is opened here only once the writer is gone, since a folder still in use is
        // refused.
        waitpid(writer, nullptr, 0);

        const int frame = Store::GetInt("frame");
        ASSERT_EQ(Store::RecoveryNotice(), "");
        // An odd kill comes after a commit, so the frame number must have gone up by at least one;
        // an even one may leave it as it was.
        ASSERT_GE(frame, reached + kill % 2);
        // The keys must all carry the number of the same frame. Before any commit, frame is 0 and
        // the fallback valueOf(0) matches.
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(Store::GetString(std::to_string(key), valueOf(0)), valueOf(frame));
        reached = frame;
        Restart();
    }
}

TEST_F(StoreTest, TheLogIsFoldedIntoTheSaveAtSceneLoadsAndKeptBoundedWithout) {
    WriteResource("Scenes/Empty.xml", "<Scene/>");
    const fs::path log = m_options.dataDir / "save.db-wal";
    const auto logPages = [&] { return static_cast<int>(fs::file_size(log) / 4096); };
    // Some five pages a frame, so that without the folds at loads the log would reach SQLite's thousand pages.
    const auto writeFrame = [](int frame) {
        // The letter changes from frame to frame because setting an unchanged value would write
        // nothing.
        for (int key = 0; key < 5; ++key) Store::SetString(std::to_string(key), std::string(3000, 'a' + frame % 26));
        Store::SetInt("frame", frame);
    };
    for (int frame = 1; frame <= 300; ++frame) {
        writeFrame(frame);
        if (frame % 10 == 0) Scenes::Load("Empty");
        RunFrames();
    }
    EXPECT_LT(logPages(), 150) << "each load folds the log, so it is rewound and never grows past ten frames";

    // With no load, commits fold it themselves once it is large.
    for (int frame = 301; frame <= 1200; ++frame) {
        writeFrame(frame);
        RunFrames();
    }
    // 900 frames of some five pages would make about 4500, so staying below 4200 shows that
    // commits folded the log, and passing 1000 that they wait longer than SQLite's default.
    EXPECT_GT(logPages(), 1000) << "no fold mid-play while the log is small";
    EXPECT_LT(logPages(), 4200);

    Restart();
    EXPECT_EQ(Store::GetInt("frame"), 1200);
    EXPECT_EQ(Store::GetString("4"), std::string(3000, 'a' + 1200 % 26));
}

TEST_F(StoreTest, ADamagedSaveIsKeptAsideAndTheLastGoodCopyTakesOver) {
    Store::SetInt("gold", 50);
    RunFrames();
    Restart();
    Store::Open();

    int number = 0;
    for (const std::string damage : {"this is not a database at all", ""}) {
        // The save is closed before it is overwritten. The number in the name goes up with each
        // damage, and the size checked below shows that the file put aside is the damaged one.
        Restart();
        std::ofstream(m_options.dataDir / "save.db") << damage;
        EXPECT_EQ(Store::GetInt("gold"), 50);
        EXPECT_THAT(Store::RecoveryNotice(), testing::HasSubstr("last good copy"));
        EXPECT_EQ(fs::file_size(m_options.dataDir / fmt::format("save.damaged-{}.db", ++number)), damage.size());
    }
}

TEST_F(StoreTest, ChangesWaitInMemoryWhileTheDiskIsFullAndTheTroubleIsKnownUntilItIsFreed) {
    Store::Open();
    int changes = 0;
    Store::TroubleChanged().Add([&changes] { ++changes; });
    EXPECT_TRUE(Store::CanSave());

    // A file size limit of one byte fails every write that a full disk would, and works as root too.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, so that it can be raised again. A write past it raises
    // SIGXFSZ, which ends the process by default; ignored, it lets the write fail with an error.
    const rlimit full{1, roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Nothing waits to be written, and still the disk is found full before anything is changed.
    EXPECT_FALSE(Store::CanSave());
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);
    Store::SetInt("gold", 50);
    RunSeconds(2);
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(Store::HasUnsavedChanges());
    RunSeconds(2);
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
    // One change to DiskFull and one back to None: the failed retries in between do not announce
    // it again.
    EXPECT_EQ(changes, 2);
    Restart();
    EXPECT_EQ(Store::GetInt("gold"), 50);
}

TEST_F(StoreTest, TheTroubleIsToldApartAndFoundAgainWithNothingWaiting) {
    const auto fault = std::make_shared<int>(0);
    // The pointer is handed over before Restart, and the number behind it is shared, so the test
    // can change the fault while the store is open; 0 means none.
    m_options.saveFault = fault;
    Restart();
    Store::SetInt("gold", 50);
    RunFrames();
    for (const auto& [error, trouble] :
         {std::pair(ENOSPC, Store::Trouble::DiskFull), std::pair(EROFS, Store::Trouble::ReadOnly)}) {
        *fault = error;
        EXPECT_FALSE(Store::CanSave());
        EXPECT_EQ(Store::CurrentTrouble(), trouble);
        RunSeconds(3);
        EXPECT_EQ(Store::CurrentTrouble(), trouble);
        // Once the disk takes writes, the retries find it so, though nothing has changed since.
        *fault = 0;
        RunSeconds(1.5);
        EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
        EXPECT_FALSE(Store::HasUnsavedChanges());
    }
}

TEST_F(StoreTest, AskingWhetherTheDiskTakesWritesLeavesTheFrameToItsOwnCommit) {
    const auto fault = std::make_shared<int>(0);
    m_options.saveFault = fault;
    Restart();
    Store::SetInt("gold", 50);
    // Asking must not commit gold, or it would outlive the Restart below.
    EXPECT_TRUE(Store::TakesWrites());
    EXPECT_TRUE(Store::HasUnsavedChanges());
    // Killed before the frame's commit: nothing of the frame is on the disk.
    Restart();
    EXPECT_FALSE(Store::HasKey("gold"));

    Store::SetInt("gold", 60);
    *fault = ENOSPC;
    EXPECT_FALSE(Store::TakesWrites());
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);
    *fault = 0;
    EXPECT_TRUE(Store::TakesWrites());
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
    EXPECT_TRUE(Store::HasUnsavedChanges());
    RunFrames();
    EXPECT_FALSE(Store::HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Store::GetInt("gold"), 60);
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenToIsNamedWithTheRemedy) {
    Store::Open();
    // Set before Restart, so that the fault is already there when the save is opened again.
    m_options.saveFault = std::make_shared<int>(EROFS);
    Restart();
    EXPECT_THAT(
        [] { Store::Open(); },
        testing::ThrowsMessage<StartupError>(testing::AllOf(
            testing::HasSubstr(fmt::format("The save folder {} cannot be written to", m_options.dataDir.string())),
            testing::HasSubstr("--data-dir"))));
}

TEST_F(StoreTest, ASecondGameOnTheFolderIsRefused) {
    Store::Open();
    StoredValues values;
    // Both are in one process, so a lock that keeps out only other processes would not be enough.
    EXPECT_THAT([&] { SaveFile second(m_options.dataDir, values); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace engine
