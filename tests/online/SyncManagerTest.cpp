#include "online/SyncManager.h"

#include "support/AccountTest.h"

namespace game {
namespace {

using enum SYNC_TYPE;
using testing::ElementsAre;

class SyncManagerTest : public AccountTest {
protected:
    SyncManagerTest() { GoOnline(); }

    static void Sync(SYNC_TYPE type) { SyncManager::Instance().Sync(type); }
};

TEST_F(SyncManagerTest, ABurstBecomesOneUploadAfterItsLastSave) {
    Sync(ITEM);
    Sync(RECEIPT);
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
    Time::SetScale(0);
    Sync(MAIL);
    RunSeconds(5);
    EXPECT_TRUE(m_uploads.empty());
    Time::SetScale(1);
    RunSeconds(3.2);
    EXPECT_THAT(m_uploads, ElementsAre(MAIL));
}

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
