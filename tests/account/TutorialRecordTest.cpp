#include "account/TutorialRecord.h"

#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;

using TutorialRecordTest = AccountTest;

// What a guide gave stays given: starting over keeps every step it completed, so that the steps that give ask for it.
TEST_F(TutorialRecordTest, StartingOverKeepsTheCompletedStepsAndGoesUp) {
    struct Case {
        std::string stored;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {R"({"step":2,"listClear":[1]})", {1, 0}},
        {R"({"step":7,"listClear":[1,5]})", {1, 5, 0, 2, 3, 4, 6}},
        {R"({"step":3,"listClear":[0,1,2]})", {0, 1, 2}},
        // A player who came with an account skipped them, and was given nothing.
        {R"({"step":100})", {}},
        {"{broken", {}},
        {"", {}},
    };
    GoOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store::SetString(TutorialRecord::KEY_LOBBY, c.stored);
        TutorialRecord::StartOver(TutorialRecord::GUIDE_LOBBY);
        const TutorialRecord fresh = TutorialRecord::Load(TutorialRecord::GUIDE_LOBBY);
        EXPECT_EQ(fresh.step, 0);
        EXPECT_EQ(fresh.listClear, c.kept);
    }

    m_uploads.clear();
    Store::SetString(TutorialRecord::KEY_BATTLE, R"({"step":3})");
    TutorialRecord::StartOverAll();
    EXPECT_EQ(Store::GetString(TutorialRecord::KEY_BATTLE),
              R"({"isStart":false,"step":0,"isReward":false,"listClear":[0,1,2]})");
    RunSeconds(4);
    EXPECT_THAT(m_uploads, ElementsAre(SYNC_TYPE::TUTORIAL));
}

} // namespace
} // namespace game
