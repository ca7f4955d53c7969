#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"

namespace game {

/// The kinds of record of which the backend keeps a copy, in the order in which the merge brings them back: the one
/// list of them. `online/SyncedRecords.cpp` declares each (a kind without its declaration does not build) and the merge
/// names each in its switch, which the compiler holds to the enum.
#define SYNCED_KINDS(KIND)    \
    KIND(ACCOUNT)             \
    KIND(ITEM)                \
    KIND(TALENT)              \
    KIND(CHAPTER)             \
    KIND(MISSION)             \
    KIND(QUEST)               \
    KIND(QUEST_DAY)           \
    KIND(BOX)                 \
    KIND(SHOP_ITEM)           \
    KIND(SHOP_MILEAGE_SUMMON) \
    KIND(SHOP_MILEAGE_ITEM)   \
    KIND(MAIL)                \
    KIND(SPECIAL_PACKAGE)     \
    KIND(PACKAGE)             \
    KIND(PASS)                \
    KIND(ENERGY)              \
    KIND(ATTEND)              \
    KIND(DRON)                \
    KIND(EVENT)               \
    KIND(CHAR_ENHANCE)        \
    KIND(WANTED)              \
    KIND(TUTORIAL)            \
    KIND(POINT_OF_CHURN)      \
    KIND(EVENT_DUNGEON)

#define SYNCED_KIND_ENUM(name) name,
enum class SYNC_TYPE { SYNCED_KINDS(SYNCED_KIND_ENUM) };
#undef SYNCED_KIND_ENUM

/// What the records tell the folders above them that keep the backend's copy and count what players do. Nobody
/// answers. Each event lives for the process, and its listeners are added before main by the folder that hears it
/// (`online/SyncManager.cpp`, `online/AnalyticsManager.cpp`), like the other registries filled before main; a tool
/// that links none of them hears nothing.
namespace RecordEvents {

/// Fires after each save of a record that the backend keeps: its kind, and for `MISSION` the stage group saved (which
/// goes up at once, and alone), else 0.
Event<SYNC_TYPE, int>& Changed();
/// Fires when the device forgets every record, so that nothing still waiting to go up overwrites the backend's copy.
Event<>& Forgotten();
/// Fires with an analytics event, its parameter and its value, to be counted.
Event<std::string_view, std::string_view, const std::string&>& Counted();

} // namespace RecordEvents

/// Tells `RecordEvents::Changed` of a save: `RecordChanged(SYNC_TYPE::ITEM)` after the items are saved.
inline void RecordChanged(SYNC_TYPE kind, int stageGroup = 0) {
    RecordEvents::Changed().Fire(kind, stageGroup);
}

} // namespace game
