/*
 * Checks which analytics events reach the file in the data folder, in what form, and what becomes
 * of that file when it grows too big or the disk fills up. Each test sends through
 * `AnalyticsManager` and then looks at the file on disk, where every event is one JSON line and
 * its "service" member says who it is for. `RoomUpTo` acts as a full disk for the length of a
 * scope; whatever is sent after it has room again.
 */
#include "online/AnalyticsManager.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "account/Account.h"
#include "engine/store/Store.h"
#include "services/analytics/AnalyticsFile.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using services::AnalyticsFile;
using testing::ElementsAre;

class AnalyticsManagerTest : public EngineTest {
protected:
    AnalyticsManagerTest() { Store::Open(); }

    /// What one service was sent, as "name parameters".
    std::vector<std::string> Events(const std::string& service) {
        std::vector<std::string> events;
        std::ifstream file(m_options.dataDir / AnalyticsFile::kFile);
        for (std::string line; std::getline(file, line);) {
            const Json event = *Json::Parse(line);
            if (event.Text("service") == service)
                events.push_back(event.Text("event") + " " + event.Find("parameters")->Dump());
        }
        return events;
    }
};

/// While it lives, a file grows to `bytes` at most: a write past them starts and does not finish, as on a full disk.
class RoomUpTo {
public:
    // Past the limit the kernel raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead, so the handler changes before the body lowers the
    // limit.
    explicit RoomUpTo(uintmax_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_roomy);
        // Only the soft limit drops. An unprivileged process that lowered the hard one could not
        // raise it again in the destructor.
        const rlimit full{bytes, m_roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    RoomUpTo(const RoomUpTo&) = delete;
    RoomUpTo& operator=(const RoomUpTo&) = delete;
    ~RoomUpTo() {
        setrlimit(RLIMIT_FSIZE, &m_roomy);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_roomy{};
    void (*m_handler)(int);
};

TEST_F(AnalyticsManagerTest, ThePlatformGetsOneParameterAnEventAndTheEngineAll) {
    AnalyticsManager::SendCustom_Item("item", "item_get", {});
    // The empty list above leaves no event at either service. Here two of 10102 become two
    // platform events, 200 and 1001 one each with the count behind an x, and 7777777 reaches only
    // the engine, which gets all four in one event.
    AnalyticsManager::SendCustom_Item("item", "item_get", {{10102, 2}, {200, 500}, {1001, 3}, {7777777, 1}});
    AnalyticsManager::SendCustom("run", {{"mode", "hard"}, {"tries", 3}});
    EXPECT_THAT(Events("platform"),
                ElementsAre(R"(beta_item {"item_get":"10102"})", R"(beta_item {"item_get":"10102"})",
                            R"(beta_item {"item_get":"200x500"})", R"(beta_item {"item_get":"1001x3"})",
                            R"(beta_run {"mode":"hard"})", R"(beta_run {"tries":"3"})"));
    EXPECT_THAT(Events("engine"), ElementsAre(R"(beta_item_get {"10102":2,"200":500,"1001":3,"7777777":1})",
                                              R"(beta_run {"mode":"hard","tries":3})"));
}

TEST_F(AnalyticsManagerTest, EveryFortyEightCountedEventsAreTimed) {
    GameManager::ACCOUNT::SetADS(1);
    for (int i = 0; i < 96; ++i) {
        AnalyticsManager::SendTotalEvent("ads", "dropped", 1);
        AnalyticsManager::SendTotalEvent("use_coin", "counted", 1);
        Skip(Span::FromSeconds(30));
    }
    const std::vector<std::string> events = Events("engine");
    // 96 counted events, and a timed one after each 48. The first timing spans 47 skips of 30
    // seconds, 23.5 minutes, as it starts with the first event; the second runs from the 48th
    // event to the 96th, 48 skips or 24 minutes.
    ASSERT_EQ(events.size(), 98);
    EXPECT_EQ(events[48], R"(beta_beta_minute {"event_count_48":"23.5"})");
    EXPECT_EQ(events[97], R"(beta_beta_minute {"event_count_48":"24"})");
}

TEST_F(AnalyticsManagerTest, TheFilesStayWithinTheirCap) {
    for (int i = 0; i < 50; ++i) AnalyticsManager::SendCustom("big", "text", std::string(10'000, 'x'), false);
    for (const char* file : {AnalyticsFile::kFile, AnalyticsFile::kOlderFile})
        EXPECT_LE(std::filesystem::file_size(m_options.dataDir / file), AnalyticsFile::kMostBytes);
}

TEST_F(AnalyticsManagerTest, AnEventThatTheDiskHasNoRoomForLeavesNoHalfLine) {
    AnalyticsManager::SendCustom("run", "first", 1);
    const std::filesystem::path file = m_options.dataDir / AnalyticsFile::kFile;
    {
        // Eight bytes let the line begin but not end. If they stayed, the third event would follow
        // them on the same line, which would not parse.
        const RoomUpTo full(std::filesystem::file_size(file) + 8);
        AnalyticsManager::SendCustom("run", "lost", 2);
    }
    AnalyticsManager::SendCustom("run", "third", 3);

    std::ifstream written(file);
    std::vector<std::string> events;
    for (std::string line; std::getline(written, line);) {
        const std::optional<Json> event = Json::Parse(line);
        ASSERT_TRUE(event) << line;
        if (event->Text("service") == "engine") events.push_back(event->Find("parameters")->Dump());
    }
    EXPECT_THAT(events, ElementsAre(R"({"first":1})", R"({"third":3})"));
}

TEST_F(AnalyticsManagerTest, AFullFileThatCannotMakeWayKeepsWhatItHoldsOnAFullDisk) {
    const std::filesystem::path file = m_options.dataDir / AnalyticsFile::kFile;
    const std::string old = R"({"event":"old"})"
                            "\n";
    // Ends with the last whole line below the cap. Each line has 16 bytes, so a cap of 100 would
    // give 96, and the next event, longer than such a line, does not fit.
    std::string full;
    while (full.size() + old.size() < AnalyticsFile::kMostBytes) full += old;
    std::ofstream(file) << full;
    // A folder with a file in it where the older file goes, so that the full one stays where it is.
    std::filesystem::create_directories(m_options.dataDir / AnalyticsFile::kOlderFile / "taken");
    {
        const RoomUpTo noRoom(full.size() + 8);
        AnalyticsManager::SendCustom("run", "lost", 2);
    }
    // Lines are only ever added, so the same size is the same lines.
    EXPECT_EQ(std::filesystem::file_size(file), full.size());
}

} // namespace
} // namespace game
