/*
 * Checks when saved records turn into uploads: requests are gathered and sent after a wait,
 * forgotten while offline, held while game time stands still, and queued kinds go in order once
 * the queue is started. The tests drive the one SyncManager, let time pass with RunSeconds, and
 * read either m_uploads, which lists kinds, or the function names that a replaced backend wrote
 * down. The two can differ: a mission saved by itself reaches the backend without showing in
 * m_uploads.
 */
#include "online/SyncManager.h"

#include "account/Account.h"
#include "account/DailyLimits.h"
#include "account/missions/CDBMission.h"
#include "account/quests/QuestManager.h"
#include "app/ServiceManager.h"
#include "engine/store/Store.h"
#include "online/UserDataMerge.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/backend/Transport.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using enum SYNC_TYPE;
using testing::ElementsAre;

/// Notes each cloud function that it is sent, with its stage group if it has one, and acknowledges it.
class NotingBackend final : public services::Transport {
public:
    explicit NotingBackend(std::vector<std::string>& sent) : m_sent(sent) {}

    std::future<std::string> Send(services::Call call) override {
        // The optional is dereferenced unchecked, so the body of a call has to be valid JSON.
        const Json body = *Json::Parse(call.body);
        const Json* group = body.Find("arguments") ? body.Find("arguments")->Find("missionKey") : nullptr;
        m_sent.push_back(body.Text("function") + (group ? " " + group->Dump() : ""));
        // The call was noted above, so the list keeps the order of sending; a deferred future
        // starts no thread and makes its reply when the client asks for it.
        return std::async(std::launch::deferred, [] { return std::string(R"({"data":{"value":{"result":"0"}}})"); });
    }

private:
    // Borrowed from the test, whose vector has to outlive the last Send.
    std::vector<std::string>& m_sent;
};

class SyncManagerTest : public AccountTest {
protected:
    // A request made offline is forgotten, so the tests start online.
    SyncManagerTest() { GoOnline(); }

    static void Sync(SYNC_TYPE type) { SyncManager::Instance().Sync(type); }
};

// The checks fall at 2.8 s and 3.2 s. The first upload comes between them, although the newest
// request is then at most 0.4 s old, so later requests do not push it back; they lead to the
// second upload instead. The plain MISSION request leaves no trace in m_uploads.
TEST_F(SyncManagerTest, ABurstBecomesOneUploadAfterItsLastSave) {
    Sync(ITEM);
    Sync(MISSION);
    RunSeconds(2.6);
    Sync(ITEM);
    RunSeconds(0.2);
    EXPECT_TRUE(m_uploads.empty());
    Sync(ITEM);
    RunSeconds(0.4);
    EXPECT_THAT(m_uploads, ElementsAre(ITEM));
    RunSeconds(6);
    EXPECT_THAT(m_uploads, ElementsAre(ITEM, ITEM));
}

TEST_F(SyncManagerTest, AnOfflineRequestIsForgottenAndAPausedOneWaits) {
    GoOffline();
    Sync(TALENT);
    Sync(MAIL);
    GoOnline();
    // The wait runs on scaled time: five seconds at scale 0 bring the upload no nearer, and 3.2 s
    // at scale 1 then suffice.
    Time::SetScale(0);
    Sync(MAIL);
    RunSeconds(5);
    EXPECT_TRUE(m_uploads.empty());
    Time::SetScale(1);
    RunSeconds(3.2);
    EXPECT_THAT(m_uploads, ElementsAre(MAIL));
}

TEST_F(SyncManagerTest, ASavedMissionGoesUpAtOnceAndAloneAndTheRestThroughTheQueue) {
    std::vector<std::string> sent;
    services::Services::Get().backend =
        std::make_unique<services::BackendClient>(std::make_unique<NotingBackend>(sent));
    CDBMission mission(102);
    mission.Load();
    mission.Save();
    RecordChanged(TALENT);
    // This is enough for the mission but not for the talent, which still has its wait of about
    // three seconds before it.
    RunFrames();
    EXPECT_THAT(sent, ElementsAre("ApplyMissionInfo2 102"));
    RunSeconds(4);
    EXPECT_THAT(sent, ElementsAre("ApplyMissionInfo2 102", "ApplyTalentInfo"));
    EXPECT_THAT(m_uploads, ElementsAre(TALENT));
}

// What is limited for the account goes up as it is taken: a new device would otherwise pay it again.
TEST_F(SyncManagerTest, EveryWriteOfASyncedRecordAsksForItsUploadByItself) {
    std::vector<std::string> sent;
    services::Services::Get().backend =
        std::make_unique<services::BackendClient>(std::make_unique<NotingBackend>(sent));
    // Each write is a plain function pointer, so its lambda cannot capture anything. An empty list
    // of functions means that nothing may go up, as for a setting of the device or for values that
    // came from the backend in the first place.
    const struct {
        const char* what;
        void (*write)();
        std::vector<std::string> sent;
    } cases[] = {
        {"rubies in the lobby", [] { GameManager::ACCOUNT::AddCash(5); }, {"ApplyAccountInfo"}},
        {"a stage's floor box",
         [] {
             CDBMission mission(101);
             mission.Load();
             mission.GetStageReward(1);
         },
         {"ApplyMissionInfo2 101"}},
        {"a star box",
         [] {
             CDBMission mission(102);
             mission.Load();
             mission.GetStarReward(3);
         },
         {"ApplyMissionInfo2 102"}},
        {"the gold card's ad", [] { DailyLimits::CountCardAd(DailyLimits::Card::Gold, 2); }, {"ApplyShopItem"}},
        {"the box for an ad", [] { DailyLimits::SetFreeBoxTime(ServiceManager::TIME()); }, {"ApplyShopItem"}},
        {"the energy offer's ad", [] { DailyLimits::CountEnergyAd(); }, {"ApplyEnergy"}},
        {"the energy bought", [] { DailyLimits::CountEnergyBought(); }, {"ApplyEnergy"}},
        {"the quests' date", [] { Store::SetString(QuestManager::KEY_DATE, "2026-03-05"); }, {"ApplyQuestDay"}},
        {"the device's sound", [] { Store::SetFloat("VOLUME_BGM", 0.5f); }, {}},
        {"what the merge takes", [] { MergeUserData(*Json::Parse(R"({"coin":{"Value":"7"}})")); }, {}},
    };
    for (const auto& each : cases) {
        Store::DeleteAll();
        // Cancelled after the store is emptied, so that nothing asked for by the emptying or by
        // the case before can count for this one.
        SyncManager::Instance().CancelAll();
        sent.clear();
        each.write();
        RunSeconds(4);
        EXPECT_EQ(sent, each.sent) << each.what;
    }
}

// The second CHAPTER joins the first and keeps its place, and a mission queued by its number shows
// as MISSION, in its turn. Four seconds without StartUpdate send nothing, so the queue does not
// start by itself as a Sync request does.
TEST_F(SyncManagerTest, QueuedKindsGoInOrderOnceStarted) {
    for (const SYNC_TYPE type : {CHAPTER, TALENT, CHAPTER}) SyncManager::Instance().AddUpdate(type);
    SyncManager::Instance().AddMissionUpdate(101);
    SyncManager::Instance().AddUpdate(PACKAGE);
    RunSeconds(4);
    EXPECT_TRUE(m_uploads.empty());
    SyncManager::Instance().StartUpdate();
    RunSeconds(4);
    EXPECT_THAT(m_uploads, ElementsAre(CHAPTER, TALENT, MISSION, PACKAGE));
}

} // namespace
} // namespace game
