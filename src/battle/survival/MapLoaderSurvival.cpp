#include "battle/BattleManager.h"
#include "battle/survival/MapZoneSurvivalManager.h"
#include "battle/zones/MapLoader.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Starts survival's map. It saves nothing, since there is no floor to continue from.
class MapLoaderSurvival final : public MapLoader {
    COMPONENT(MapLoaderSurvival, MapLoader);

protected:
    void CreateZone() override { m_survivalManager->CreateZone(*RunRecord::Run().dataStage); }
    void ActiveZone() override { m_survivalManager->ActiveZone(*RunRecord::Run().dataStage); }

private:
    Ref<MapZoneSurvivalManager> m_survivalManager;
};

REGISTER(MapLoaderSurvival, m_survivalManager);

} // namespace
} // namespace game
