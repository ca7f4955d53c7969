/*
 * Carries a map scene from loading to the first playable floor in one task. It loads the battle
 * scene on top, has the zone created, fills the HUD and waits for the player, then restores a
 * continued run and activates the zone. The order matters because restoring reads the saved
 * health, which activating overwrites, and both need a player that is ready.
 */
#include "battle/zones/MapLoader.h"

#include "app/navigation/SceneLoadManager.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {

using namespace BattleManager;

REGISTER(MapLoader, listFloor);

void MapLoader::OnStart() {
    StartTask(coLoad());
}

Task MapLoader::coLoad() {
    // With an empty mask the map's own camera draws nothing while the battle scene comes in.
    if (const Ref<Camera> spare = Camera::Main()) spare->SetCullingMask({});
    const auto load = SceneLoadManager::Instance().LoadSceneAsync(SceneNames::kBattle, SceneMode::Additive);
    while (!load->isDone) co_await Wait::Frame();

    co_await Wait::EndOfFrame();
    if (RunRecord::Run().dataStage) CreateZone();
    co_await Wait::EndOfFrame();
    FillHud();
    PopupManager::HideAll();

    while (!PlayerBase::Main() || !PlayerBase::Main()->isReady) co_await Wait::Frame();
    // The flag is cleared as it is read, so a later map does not teach the same abilities a second
    // time.
    if (std::exchange(RunRecord::Run().needAbilityLoad, false)) RestoreRun();
    RunScreens::Get().FollowHits(PlayerBase::Main());

    co_await Wait::EndOfFrame();
    for (const Ref<Object>& child : Owner().Children()) child->SetActive(false);
    co_await Wait::EndOfFrame();
    if (RunRecord::Run().dataStage) ActiveZone();
}

// Needs a stage row in the run's record; coLoad checks that before it calls this or ActiveZone.
void MapLoader::CreateZone() {
    MapZoneManager::Instance()->CreateZone(*RunRecord::Run().dataStage);
}

void MapLoader::ActiveZone() {
    MapZoneManager::Instance()->ActiveZone(*RunRecord::Run().dataStage);
    // Full at a run's start; a continued run, or a later map, must keep its wounds for the next continuation.
    RunRecord::BattleData().playerCurrentHp = PlayerBase::Main()->Hp();
    // Saved only after the zone is active and the health is noted, so a continuation finds both.
    RunRecord::BattleData().Save();
}

// Reads only the run's record and the rewards, so it can run before the player exists.
void MapLoader::FillHud() {
    RunScreens& screens = RunScreens::Get();
    screens.HideBossBar();
    screens.SetCoins(BattleRewards::GetCoinCount());
    screens.SetExp(0, static_cast<float>(BattleRewards::NeedExp()), RunRecord::BattleData().currentExp);
    screens.SetLevel(RunRecord::BattleData().playerLevel);
}

void MapLoader::RestoreRun() {
    for (const eABILITY_TYPE type : RunRecord::GetLearnAbility()) AbilityManager::Lvup(type, true);
    // Survival is saved by a revive, and never notes the health.
    if (RunRecord::BattleData().playerCurrentHp > 0) PlayerBase::Main()->SetHp(RunRecord::BattleData().playerCurrentHp);
    // The second pet went with the old scene.
    RunRecord::BattleData().summonsPet = false;
}

} // namespace game
