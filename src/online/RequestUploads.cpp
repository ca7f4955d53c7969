// The uploads, as the kinds' declaration in SyncedRecords.cpp names them. They read the store, not the records in
// memory, so that one which has not been loaded yet cannot go up empty. UserDataMerge.cpp reads what they send.

#include "account/CheckedPrefs.h"
#include "account/missions/CDBMission.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "online/Reply.h"
#include "online/Request.h"
#include "online/SyncedRecords.h"

namespace game {
namespace {

void Send(std::string_view function, Json::Members arguments) {
    Request::Execute(std::string(function), Json::Object(std::move(arguments)), Reply::Result);
}

std::string Stored(const SyncedEntry& entry) {
    return entry.kept == Kept::Checked ? CheckedPrefs::GetString(entry.key) : Store::GetString(entry.key);
}

/// What an entry sends: "null" for a record that is not stored, which makes the backend forget its copy.
Json Argument(const SyncedEntry& entry) {
    if (entry.read) return entry.read();
    switch (entry.form) {
        case Form::Int: return entry.kept == Kept::Checked ? CheckedPrefs::GetInt(entry.key) : Store::GetInt(entry.key);
        case Form::Record: {
            std::string stored = Stored(entry);
            return Json::Parse(stored) ? std::move(stored) : "null";
        }
        case Form::Text:
        case Form::Own: return Stored(entry);
    }
    return {};
}

} // namespace

void Request::Upload(SYNC_TYPE type) {
    const SyncedKind& kind = Synced(type);
    if (type == SYNC_TYPE::MISSION || (kind.ready && !kind.ready())) return;
    Json::Members arguments;
    for (const SyncedEntry& entry : kind.entries) {
        if (entry.sent) arguments.emplace_back(std::string(entry.field.name), Argument(entry));
    }
    Send(kind.function, std::move(arguments));
}

void Request::ApplyMissionInfo(const CDBMission& cdb) {
    using Mission = services::wire::ApplyMissionInfo2;
    Send(Mission::kName, {{std::string(Mission::missionKey.name), cdb.stageGroup()},
                          {std::string(Mission::missionData.name), ToJsonValue(cdb.data).Dump()}});
}

void Request::ApplyItemInfo() {
    Upload(SYNC_TYPE::ITEM);
}

} // namespace game
