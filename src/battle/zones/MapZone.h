#pragma once

#include "app/Prelude.h"

namespace engine {
class NavObstacle;
class TextRenderer;
} // namespace engine

namespace game {

class DronObject;
class MapBlackGradation;
class MapLuckyBagManager;
class MonsterBase;
class SpawnSystem;
class UIPopupBase;
struct Data_Drone_StageShopRow;
struct Data_StageRow;
struct Data_Wave_GroupRow;
struct Data_Wave_MonRow;

enum class ZoneState { NONE, CREATE, BATTLE_START, BATTLE_END };

/// One floor of a map scene. It plays one stage row at a time, and may be played again with another. Its sources are
/// split by concern: MapZone.cpp (states and geometry), MapZoneMonsters.cpp (waves and respawns), MapZoneFloors.cpp
/// (the routine of each kind of floor) and MapZoneEnd.cpp (from the last kill to the gate).
class MapZone final : public Component {
    COMPONENT(MapZone, Component);

public:
    enum class eRESPAWN_TYPE { NORMAL, MONSTER_ZERO };
    using Monsters = std::vector<Ref<MonsterBase>>;

    /// Every monster made for the present floor, also the hidden and the dead. All zones share it.
    static const Monsters& MonsterList();
    /// Numbers the floor's monsters from 1, as they appear.
    static int TakeUnitIndex();
    /// What a floor is worth, with the enhancement's and the talent's bonus.
    static int GetExp(const Data_StageRow* stageRow);
    /// Puts the player and the pets there.
    static void WarpPlayer(Vec3 pos);
    /// Adds experience and counts it up on the HUD, with an ability choice for each level gained.
    static Task coGainExp(float gained, float barsPerSecond);
    /// Dissolves everything under `go`, and then hides it.
    static Task coHideDissolve(Ref<Object> go, float seconds = 1);

    void Create(const Data_StageRow& stageRow);
    /// The first zone after a scene load waits longer before its fight.
    void Active(bool firstSceneLoad);
    void SetState(ZoneState state);
    ZoneState GetState() const { return m_zoneState; }
    /// The key of its stage row; 0 before it has one.
    int StageIndex() const;

    /// Makes a monster, without stats, that counts toward this floor. Empty if the key makes none.
    Ref<MonsterBase> CreateMonster(const std::string& monsterIndex, Vec3 pos, Quat rot = {});
    /// Shows a monster that has its stats, readies it and gives it its bar.
    static void Release(MonsterBase& monster);
    std::vector<Ref<NavObstacle>> GetObstacle() const;
    /// Puts the floor's elites on the boss bar.
    void UpdateEliteMonsterHP();

    /// Empty outside the new-year event.
    Ref<MapLuckyBagManager> LuckyBagManager() const { return luckyBagManager; }

    /// Its exit, while that is open.
    Ref<Object> OpenExit() const;
    /// Exit off and gate hidden, for a zone that has been left behind.
    void UnActive();
    /// The player has gone on through the exit: a lucky bag that was not taken goes too.
    void Leave();
    void SetNumberText(int number);

    // The manager sets these.
    Template<> templateGateOpenEffect;
    Ref<MapBlackGradation> gradation;

protected:
    void OnWake() override;

private:
    static Monsters& EditMonsterList();

    // MapZone.cpp
    void Prepare();
    void Begin();
    void End();
    void PlayBGM();
    void SetNextCollider(bool on);
    void SetPortalDissolveOnOff(bool shown);
    /// From 0, solid, to 1, gone.
    static void SetDissolve(const Object& go, float value);
    void ActiveCameraCollider();

    // MapZoneMonsters.cpp
    void CreateWave();
    void CreateMapObject(const Data_Wave_GroupRow& row);
    Ref<Object> FindSpawnPoint(const Data_Wave_MonRow& row) const;
    /// With its stats, and hidden.
    Ref<MonsterBase> PlaceMonster(const Data_Wave_MonRow& row, const Object& point);
    static void ActiveMonster(bool shown);
    static void ReadyMonster();
    static bool IsAliveMonster(bool isBoss);
    static Ref<MonsterBase> FirstBoss();
    static int GetAliveMonster();
    static void KillAllMonster();
    int LastWave() const;
    Task coReleaseWave(int wave);
    void RespawnMonster();
    void StopRespawn();
    Task coRespawnMonster();
    Task coRespawnMonster(const Data_Wave_MonRow* row, Ref<Object> child);

    // MapZoneFloors.cpp
    Task FloorRoutine();
    Task coBattleStart();
    Task coUpdateBattle();
    Task coUpdateBattleRespawn();
    Task coUpdateEliteZone();
    Task coUpdateBossZone();
    Task coUpdateHealFloor();
    Task coCheckNPC();
    Task coOpeningPause();
    Task coWaveTimer();
    /// Offers the abilities that a run which started further up has missed.
    Task coCatchUp();
    Task coCheckAliveMonster();
    Task coCheckAliveBoss();
    Task coCheckAlivePlayer();
    Task coStartCutScene();
    Task coEndCutScene();
    static Task coPlayCutScene(Ref<Object> instance, std::optional<float> seconds);

    // MapZoneEnd.cpp
    /// Missions, drops, experience and the drone's shop.
    Task coPayOut();
    Task coUpdateExp();
    static Task coFillExpBar(float from, float to, float max, float seconds);
    /// The ability choice, and the bonus pick that may follow it.
    static Task coLevelUpChoice(bool offerReroll);
    /// Until the popup has closed. An empty one is not waited for.
    static Task coAwait(Ref<UIPopupBase> popup);
    Task coUpdateDroneShop();
    Task coClearReward(bool nomiss);
    /// Shows the drone, with its box, under `parent`. It is made on first need.
    void ActiveDron(Object& parent, Vec3 localPosition, Quat rot);
    Task coDroneArrives(bool withGold);
    Task coDroneLeaves();
    Task coFlyDrone(Vec3 from, Vec3 to, float pace);
    void ParkHealDrone();
    Task coHealDrone();
    Task coClearChapter();
    void OpenWay();
    Task coHidePotal();

    Ref<Object> downLimit, upLimit;
    OptionalRef<TextRenderer> txtNum;
    /// Has a disabled `BoxCollider`, inside which the point that the camera looks at stays.
    OptionalRef<Object> camBox;
    /// Half the view's height; 0 leaves it as it is.
    float cameraSize = 80;
    /// The exit's trigger, and the gate that bars it during the fight.
    OptionalRef<Object> goNextCollider, goPortal;
    Ref<Object> spawnPoint;
    OptionalRef<Object> dronPoint;
    std::string playCutInFX = "Eff_scene_boss_op";
    /// Timelines. The first is made where the boss will appear, the second in the zone's middle.
    Template<> templateCutsceneIn, templateCutsceneOut;
    float exitCutsceneTime = 3.5f;
    /// The ends of the supply drone's flight, in the zone's space.
    Vec3 m_dronRewardStartPos{0, 42, 100}, m_dronRewardEndPos{0, 42, -30};
    /// Bars a second.
    float levelUpExpSpeed = 2;

    ZoneState m_zoneState = ZoneState::NONE;
    const Data_StageRow* m_stageRow = nullptr;
    bool m_firstSceneLoad = false;
    Ref<SpawnSystem> m_spawnSystem;
    Ref<Object> m_goMapObject;
    Ref<DronObject> m_dron;
    Ref<MapLuckyBagManager> luckyBagManager;
    Task m_respawnCoroutine;
    std::vector<Task> m_listCreateMonCoroutine;
};

} // namespace game
