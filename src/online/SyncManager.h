#pragma once

#include <deque>
#include <map>
#include <set>

#include "account/RecordEvents.h"
#include "app/Singleton.h"

namespace game {

/// The upload queue: it turns a burst of saves into one upload, which reads the record as it is by then. It hears of
/// saves by `RecordEvents`, from before main. Nothing waits for an upload, and none is retried; the next start-up merge
/// finds what was missed.
class SyncManager final : public Singleton<SyncManager> {
    COMPONENT(SyncManager, Singleton<SyncManager>);

public:
    /// Asks for an upload a few seconds of game time from now. Ignored offline, and while one that was just asked for
    /// will carry the change anyway.
    void Sync(SYNC_TYPE type);

    /// Remembers a kind that differs from the backend's copy, until `StartUpdate`.
    void AddUpdate(SYNC_TYPE type);
    /// Remembers a stage group whose missions differ from the backend's copy: that record goes up with `MISSION`.
    void AddMissionUpdate(int stageGroup);
    /// Passes the remembered kinds to `Sync`, one a frame.
    void StartUpdate();

    /// Drops every upload that has not gone yet.
    void CancelAll();

    /// Fires as an upload goes.
    Event<SYNC_TYPE> onUpload;

    /// While one lives, writes of synced records ask for no upload: the merge's, which come from the backend's copy.
    class UnheardWrites {
    public:
        UnheardWrites();
        ~UnheardWrites();
        UnheardWrites(const UnheardWrites&) = delete;
        UnheardWrites& operator=(const UnheardWrites&) = delete;
    };

private:
    bool HasUpload(SYNC_TYPE type) const;
    Task coUpload(SYNC_TYPE type);
    Task coDrain();

    /// The real clock at each kind's last accepted request.
    std::map<SYNC_TYPE, double> hashSync;
    std::deque<SYNC_TYPE> m_QueueUpdate;
    std::set<int> m_missionGroups;
};

} // namespace game
