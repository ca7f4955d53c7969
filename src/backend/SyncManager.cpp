#include "backend/SyncManager.h"

#include "backend/NetworkBase.h"
#include "backend/Request.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Shorter than the delay, so that a dropped request's change is always in the upload that is still to come.
constexpr float kThrottleSeconds = 2.7f;
constexpr float kDelaySeconds = 3;

/// Missions and shop packages are uploaded by their owners, and receipts not at all.
bool HasUpload(SYNC_TYPE type) {
    return type != SYNC_TYPE::MISSION && type != SYNC_TYPE::RECEIPT && type != SYNC_TYPE::PACKAGE;
}

} // namespace

REGISTER(SyncManager);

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

void SyncManager::StartUpdate() {
    if (!m_QueueUpdate.empty()) StartTask(coDrain());
}

void SyncManager::CancelAll() {
    StopAllTasks();
    hashSync.clear();
    m_QueueUpdate.clear();
}

Task SyncManager::coUpload(SYNC_TYPE type) {
    co_await Wait::EndOfFrame();
    co_await Wait::Seconds(kDelaySeconds);
    onUpload.Fire(type);
    Request::Upload(type);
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
