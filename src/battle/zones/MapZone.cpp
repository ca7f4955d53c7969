/*
 * Drives one floor through its states and looks after its geometry: exit, gate, camera, music and
 * the player's place. Create stores the stage row and prepares monsters behind a closed gate;
 * Active begins the floor and starts the routine for its type. That routine later sets BATTLE_END
 * itself when its fight is won. Create must come before Active, since without a row a state is
 * noted but does nothing.
 */
#include "battle/zones/MapZone.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/hazards/GimmickBase.h"
#include "battle/npcs/MapLuckyBagManager.h"
#include "battle/tutorial/SceneBattleTutorials.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/zones/MapBlackGradation.h"
#include "battle/zones/SpawnSystem.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Format.h"
#include "stage/CameraManger.h"
#include "units/monsters/MonsterBase.h"
#include "units/monsters/snakes/MonsterSnakeElite.h"
#include "units/pets/PetBase.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(MapZone, downLimit, upLimit, txtNum, camBox, cameraSize, goNextCollider, goPortal, spawnPoint, dronPoint,
         playCutInFX, templateCutsceneIn, templateCutsceneOut, exitCutsceneTime, m_dronRewardStartPos,
         m_dronRewardEndPos, levelUpExpSpeed);

void MapZone::OnWake() {
    m_spawnSystem = Owner().GetComponentInChildren<SpawnSystem>();
    // Outside the event the manager stays empty, which is why its users here check it first.
    if (MapLuckyBagManager::IsNewYearEvent()) luckyBagManager = Owner().AddComponent<MapLuckyBagManager>();
}

void MapZone::Create(const Data_StageRow& stageRow) {
    // Only the address is kept, so the row must live as long as the zone uses it.
    m_stageRow = &stageRow;
    SetState(ZoneState::CREATE);
}

void MapZone::Active(bool firstSceneLoad) {
    // Set before the state changes, because Begin starts the floor routine, whose opening pause
    // depends on it.
    m_firstSceneLoad = firstSceneLoad;
    SetState(ZoneState::BATTLE_START);
}

void MapZone::SetState(ZoneState state) {
    // The state is stored before its work runs, so code called from that work already reads the
    // new one.
    m_zoneState = state;
    if (!m_stageRow) return;
    if (state == ZoneState::CREATE) Prepare();
    if (state == ZoneState::BATTLE_START) Begin();
    if (state == ZoneState::BATTLE_END) End();
}

int MapZone::StageIndex() const {
    return m_stageRow ? m_stageRow->m_UniqueIndex : 0;
}

// Clears the boss and the snake count left by the previous floor before CreateWave makes new
// monsters; done afterwards, it would wipe what the new wave had set up. The gate is shown and the
// exit switched off here, and they stay so until coHidePotal.
void MapZone::Prepare() {
    PlayBGM();
    MonsterBase::ReleaseBoss();
    MonsterSnakeElite::ResetTotalCount();
    CreateWave();
    if (luckyBagManager && m_spawnSystem) luckyBagManager->CreateLuckyBag(m_spawnSystem->Owner(), *m_stageRow);
    SetNextCollider(false);
    SetPortalDissolveOnOff(true);
    if (gradation) gradation->SetPos(upLimit->Position(), downLimit->Position());
}

void MapZone::Begin() {
    if (gradation) gradation->PlayAnim();
    SetNumberText(RunRecord::BattleData().playZoneIndex);
    if (const auto tutorial = TutorialManager::Instance().battleTutorial) tutorial->StartTutorial();
    const Ref<PlayerBase> player = PlayerBase::Main();
    if (player) player->SetReload();
    // The player is moved before the camera enters the zone and before the routine starts, so the
    // floor begins with everyone at the spawn point.
    WarpPlayer(spawnPoint->Position());
    ActiveCameraCollider();
    BattleManager::StartBattle();
    BattleManager::MissionCheck(true);
    // A heal floor has no fight, so the weapon distance is left alone there.
    if (player && m_stageRow->m_ZoneType != eFLOOR_TYPE::EVENT_HEAL) StartTask(player->ActiveWeapondistance(true));
    StartTask(FloorRoutine());
}

// Reached through BATTLE_END, which the fighting routines set once their monsters are dead. The
// start floor and the heal floor have nothing to fight and do not set it.
void MapZone::End() {
    GimmickBase::SetOffAll();
    if (const Ref<PlayerBase> player = PlayerBase::Main()) {
        player->ClearBallData();
        StartTask(player->ActiveWeapondistance(false));
    }
}

void MapZone::PlayBGM() {
    // A row with "0" starts no music, so whatever is playing goes on.
    if (m_stageRow->m_BGM != "0") GameManager::PlayBGM(m_stageRow->m_BGM);
}

void MapZone::WarpPlayer(Vec3 pos) {
    // Goes through the navigation agent instead of setting the position, so that the agent does
    // not pull the player back to where it was.
    if (const Ref<PlayerBase> player = PlayerBase::Main()) player->Agent()->Warp(pos);
    for (const Ref<PetBase>& pet : FindComponents<PetBase>()) pet->Warp(pos);
}

void MapZone::ActiveCameraCollider() {
    const Ref<CameraManger> camera = CameraManger::Instance();
    if (!camera) return;
    camera->EnterZone(camBox, spawnPoint->Position());
    if (cameraSize > 0) camera->SetViewSize(cameraSize);
}

std::vector<Ref<NavObstacle>> MapZone::GetObstacle() const {
    return Owner().GetComponentsInChildren<NavObstacle>();
}

Ref<Object> MapZone::OpenExit() const {
    // The exit object's own active flag serves as the record of whether the way is open.
    return goNextCollider && goNextCollider->ActiveSelf() ? goNextCollider : nullptr;
}

void MapZone::Leave() {
    if (luckyBagManager) luckyBagManager->Clear();
}

void MapZone::UnActive() {
    SetNextCollider(false);
    SetPortalDissolveOnOff(false);
}

void MapZone::SetNumberText(int number) {
    if (txtNum) txtNum->SetText(ToText(number, "D2"));
}

void MapZone::SetNextCollider(bool on) {
    if (goNextCollider) goNextCollider->SetActive(on);
}

void MapZone::SetPortalDissolveOnOff(bool shown) {
    if (!goPortal) return;
    goPortal->SetActive(shown);
    // Showing the gate also makes it solid again. An earlier opening leaves it dissolved, and on a
    // replayed floor it would otherwise be active but invisible.
    SetDissolve(*goPortal, shown ? 0 : 1);
}

void MapZone::SetDissolve(const Object& go, float value) {
    for (const Ref<Renderer>& renderer : go.GetComponentsInChildren<Renderer>(Search::All))
        renderer->SetFloat("_DissolveValue", value);
}

Task MapZone::coHideDissolve(Ref<Object> go, float seconds) {
    // With half a second and frames of 0.02 s, each frame adds 0.04, so it takes about 25 frames.
    // The object is checked on every pass because it may be destroyed while the task waits.
    for (float gone = 0; go && gone < 1; gone += Time::Delta() / seconds) {
        SetDissolve(*go, gone);
        co_await Wait::Frame();
    }
    if (go) go->SetActive(false);
}

} // namespace game
