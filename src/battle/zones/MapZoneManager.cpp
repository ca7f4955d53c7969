/*
 * Keeps the zones found under its owner, picks the one a stage row names, and takes it through
 * creation, activation and leaving. On waking, the manager puts itself in shared state, where the
 * static accessors find it. A stage is entered by CreateZone and then ActiveZone, each of which
 * looks the zone up by name. When the next stage lies in another scene, that scene is loaded
 * instead.
 */
#include "battle/zones/MapZoneManager.h"

#include "app/navigation/SceneLoadManager.h"
#include "battle/BattleManager.h"
#include "battle/drops/IngameDropManager.h"
#include "battle/zones/MapBlackGradation.h"
#include "battle/zones/MapZone.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"

namespace game {
namespace {

struct Current {
    Ref<MapZoneManager> instance;
};

} // namespace

REGISTER(MapZoneManager, templateGateOpenEffect, mainGradation);

Ref<MapZoneManager> MapZoneManager::Instance() {
    return State<Current>().instance;
}

Ref<MapZone> MapZoneManager::PlayZone() {
    return Instance() ? Instance()->playZone : nullptr;
}

void MapZoneManager::OnWake() {
    State<Current>().instance = this;
    m_list = Owner().GetComponentsInChildren<MapZone>();
}

void MapZoneManager::OnStart() {
    for (const Ref<MapZone>& zone : m_list) {
        zone->templateGateOpenEffect = templateGateOpenEffect;
        zone->gradation = mainGradation;
    }
}

Ref<MapZone> MapZoneManager::GetZone(std::string_view name) const {
    const auto found = std::ranges::find_if(m_list, [&](const Ref<MapZone>& zone) { return zone->Name() == name; });
    return found == m_list.end() ? nullptr : *found;
}

// Overwrites playZone even when the name is unknown, so after a failure PlayZone gives null and
// not the former zone.
bool MapZoneManager::SelectZone(const Data_StageRow& row) {
    playZone = GetZone(row.m_ZoneName);
    if (!playZone) Log::Error("zone not found " + row.m_ZoneName);
    return static_cast<bool>(playZone);
}

void MapZoneManager::CreateZone(const Data_StageRow& row) {
    if (const auto drops = IngameDropManager::Instance()) drops->CheckDropItem(false);
    if (!SelectZone(row)) return;
    playZone->Create(row);
    UpdateTextNumber();
}

void MapZoneManager::ActiveZone(const Data_StageRow& row) {
    // Active gets true only for the first zone this manager activates. A failed lookup leaves the
    // flag as it was.
    if (SelectZone(row)) playZone->Active(std::exchange(m_isFirstSceneLoaded, false));
}

void MapZoneManager::UpdateTextNumber() {
    const Data_StageRow* stage = RunRecord::Run().dataStage;
    const auto found = stage ? std::ranges::find(m_list, GetZone(stage->m_ZoneName)) : m_list.end();
    // With playZoneIndex 5 and the current zone second in the list, the zones read 4, 5, 6 and so
    // on, and the first is closed. Without a stage or a matching zone this is -1, and none is
    // closed.
    const int current = found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
    for (int i = 0; i < std::ssize(m_list); ++i) {
        m_list[i]->SetNumberText(RunRecord::BattleData().playZoneIndex + i - current);
        if (i < current) m_list[i]->UnActive();
    }
}

void MapZoneManager::EnterWayPotal() {
    // Taken before NextBattle, which may change dataStage, because the two scene names are
    // compared afterwards.
    const Data_StageRow* previous = RunRecord::Run().dataStage;
    if (!BattleManager::NextBattle()) return;
    if (playZone) playZone->Leave();
    const Data_StageRow& next = *RunRecord::Run().dataStage;
    if (next.m_SceneName != previous->m_SceneName) return SceneLoadManager::Instance().Load(next.m_SceneName);
    CreateZone(next);
    ActiveZone(next);
}

} // namespace game
