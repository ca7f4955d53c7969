#include "battle/BattleManager.h"
#include "battle/survival/MapZoneSurvival.h"
#include "battle/zones/MapLoader.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Holds survival's zone, whatever the stage calls it.
class MapZoneSurvivalManager final : public Component {
    COMPONENT(MapZoneSurvivalManager, Component);

public:
    void CreateZone(const Data_StageRow& row) {
        if (HasZone(row)) zone->Create(row);
    }
    void ActiveZone(const Data_StageRow& row) {
        if (HasZone(row)) zone->Active();
    }

protected:
    void OnWake() override { zone = Owner().GetComponentInChildren<MapZoneSurvival>(); }

private:
    bool HasZone(const Data_StageRow& row) const {
        if (!zone) Log::Error("zone not found " + row.m_ZoneName);
        return static_cast<bool>(zone);
    }

    Ref<MapZoneSurvival> zone;
};

/// Starts survival's map. It saves nothing, since there is no floor to continue from.
class MapLoaderSurvival final : public MapLoader {
    COMPONENT(MapLoaderSurvival, MapLoader);

protected:
    void CreateZone() override { m_survivalManager->CreateZone(*BattleManager::Run().dataStage); }
    void ActiveZone() override { m_survivalManager->ActiveZone(*BattleManager::Run().dataStage); }

private:
    Ref<MapZoneSurvivalManager> m_survivalManager;
};

REGISTER(MapZoneSurvivalManager);
REGISTER(MapLoaderSurvival, m_survivalManager);

} // namespace
} // namespace game
