/*
 * Finds the survival zone below its object on waking, and forwards the stage row to it for
 * creation and then activation. Each call checks for the zone first, so a missing one leads to a
 * logged error and nothing more.
 */
#include "battle/survival/MapZoneSurvivalManager.h"

#include "battle/survival/MapZoneSurvival.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(MapZoneSurvivalManager);

void MapZoneSurvivalManager::CreateZone(const Data_StageRow& row) {
    if (HasZone(row)) zone->Create(row);
}

void MapZoneSurvivalManager::ActiveZone(const Data_StageRow& row) {
    if (HasZone(row)) zone->Active();
}

void MapZoneSurvivalManager::OnWake() {
    zone = Owner().GetComponentInChildren<MapZoneSurvival>();
}

bool MapZoneSurvivalManager::HasZone(const Data_StageRow& row) const {
    if (!zone) Log::Error("zone not found " + row.m_ZoneName);
    return static_cast<bool>(zone);
}

} // namespace game
