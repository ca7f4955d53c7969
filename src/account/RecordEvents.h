#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"

namespace game {

/// The kinds of record of which the backend keeps a copy.
enum class SYNC_TYPE {
    ACCOUNT,
    ITEM,
    TALENT,
    CHAPTER,
    MISSION,
    QUEST,
    MAIL,
    RECEIPT,
    BOX,
    PACKAGE,
    SPECIAL_PACKAGE,
    PASS,
    DRON,
    ENERGY,
    SHOP_ITEM,
    SHOP_MILEAGE_SUMMON,
    SHOP_MILEAGE_ITEM,
    EVENT,
    CHAR_ENHANCE,
    ATTEND,
    POINT_OF_CHURN,
    QUEST_DAY,
    WANTED,
    EVENT_DUNGEON,
    TUTORIAL
};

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
