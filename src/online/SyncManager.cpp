#include "online/SyncManager.h"

#include "account/missions/CDBMission.h"
#include "app/NetworkBase.h"
#include "engine/content/Register.h"
#include "engine/store/Store.h"
#include "online/Request.h"
#include "online/SyncedRecords.h"

namespace game {
namespace {

/// Shorter than the delay, so that a dropped request's change is always in the upload that is still to come.
constexpr float kThrottleSeconds = 2.7f;
constexpr float kDelaySeconds = 3;

/// A mission goes up at once, and alone; every other kind through the queue.
void OnChanged(SYNC_TYPE type, int stageGroup) {
    if (type != SYNC_TYPE::MISSION) return SyncManager::Instance().Sync(type);
    CDBMission mission(stageGroup);
    mission.Load();
    Request::ApplyMissionInfo(mission);
}

int gUnheard = 0;

/// Every write of a synced record's key asks for its kind's upload, so that no caller can forget it.
void OnWritten(std::string_view key) {
    if (gUnheard > 0) return;
    if (const auto synced = SyncedKeyOf(key)) RecordChanged(synced->type, synced->stageGroup);
}

const bool kListening = [] {
    Store::Written().Add(OnWritten);
    RecordEvents::Changed().Add(OnChanged);
    RecordEvents::Forgotten().Add([] { SyncManager::Instance().CancelAll(); });
    return true;
}();

} // namespace

REGISTER(SyncManager);

SyncManager::UnheardWrites::UnheardWrites() {
    ++gUnheard;
}

SyncManager::UnheardWrites::~UnheardWrites() {
    --gUnheard;
}

void SyncManager::Sync(SYNC_TYPE type) {
    if (!NetworkBase::isConnect()) return;
    const auto last = hashSync.find(type);
    if (last != hashSync.end() && Time::Real() - last->second < kThrottleSeconds) return;
    hashSync[type] = Time::Real();
    if (HasUpload(type)) StartTask(coUpload(type));
}

void SyncManager::AddUpdate(SYNC_TYPE type) {
    if (std::ranges::find(m_QueueUpdate, type) == m_QueueUpdate.end()) m_QueueUpdate.push_back(type);
}

void SyncManager::AddMissionUpdate(int stageGroup) {
    m_missionGroups.insert(stageGroup);
    AddUpdate(SYNC_TYPE::MISSION);
}

void SyncManager::StartUpdate() {
    if (!m_QueueUpdate.empty()) StartTask(coDrain());
}

void SyncManager::CancelAll() {
    StopAllTasks();
    hashSync.clear();
    m_QueueUpdate.clear();
    m_missionGroups.clear();
}

/// Missions go up as they are saved, and singly; a save asks for no upload of them.
bool SyncManager::HasUpload(SYNC_TYPE type) const {
    return type != SYNC_TYPE::MISSION || !m_missionGroups.empty();
}

Task SyncManager::coUpload(SYNC_TYPE type) {
    co_await Wait::EndOfFrame();
    co_await Wait::Seconds(kDelaySeconds);
    onUpload.Fire(type);
    if (type != SYNC_TYPE::MISSION) {
        Request::Upload(type);
        co_return;
    }
    for (const int group : std::exchange(m_missionGroups, {})) {
        CDBMission mission(group);
        mission.Load();
        Request::ApplyMissionInfo(mission);
    }
}

Task SyncManager::coDrain() {
    while (!m_QueueUpdate.empty()) {
        const SYNC_TYPE type = m_QueueUpdate.front();
        m_QueueUpdate.pop_front();
        Sync(type);
        co_await Wait::EndOfFrame();
    }
}

} // namespace game
