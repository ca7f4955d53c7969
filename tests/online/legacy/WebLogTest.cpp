/*
 * Checks that queued debug lines are uploaded one by one on a timer, each with the game and user
 * from the settings.
 */
#include "online/legacy/WebLog.h"

#include "app/DebugColor.h"
#include "engine/platform/Settings.h"
#include "support/WebClientTest.h"

namespace game {
namespace {

using namespace testing;
using WebLogTest = services::WebClientTest;

TEST_F(WebLogTest, UploadsALineEveryFifthOfASecondWithoutWaiting) {
    // The first upload is never answered, yet the second must still go out.
    m_server.Give({{.silent = true}, {}});
    DebugColor::Queue() = {"first", "second"};
    Settings::Override("legacy.log.url", m_server.Url("/"));
    Settings::Override("legacy.log.game", "standfast");
    WebLog::StartUpdate();
    RunSeconds(1);
    EXPECT_THAT(m_errors, HasSubstr("legacy.log.user has no value"));

    Settings::Override("legacy.log.user", "tester");
    WebLog::StartUpdate();
    // A repeated start must not add a second timer: after 0.3 seconds just one line has left the
    // queue.
    WebLog::StartUpdate();
    RunSeconds(0.3);
    EXPECT_THAT(DebugColor::Queue(), ElementsAre("second"));
    AwaitRequests(1);
    RunSeconds(1);
    AwaitRequests(2);

    const auto upload = [](const char* line) {
        return FieldsAre("POST", "/add.php",
                         ElementsAre(Pair("game", "standfast"), Pair("string", line), Pair("user", "tester")));
    };
    EXPECT_THAT(m_server.Requests(), ElementsAre(upload("first"), upload("second")));
}

} // namespace
} // namespace game
