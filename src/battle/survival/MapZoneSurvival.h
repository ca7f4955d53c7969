#pragma once

#include "app/Prelude.h"

namespace game {

class IngameDropObject;
class MonsterBase;
struct Data_StageRow;
struct Data_Wave_MonRow;

/// The one floor of survival, where monsters keep appearing around the player until the run is lost. They are its own,
/// not the pool's, and a dead one comes back as what it was, whatever kind is asked for.
class MapZoneSurvival final : public Component {
    COMPONENT(MapZoneSurvival, Component);

public:
    void Create(const Data_StageRow& stageRow);
    void Active();

    /// Somewhere around the player, and ready to fight. Empty, and logged, if a row or the template is missing.
    Ref<MonsterBase> CreateMonster(const Data_Wave_MonRow& row);
    /// Destroys every monster, and brings one wave of that stage, in which each has its own chance.
    void CreateMonster(const Data_StageRow& stageRow);
    void ActiveMonster(bool tf);
    void ReadyMonster();
    /// No more waves come.
    void StopRespawn() { m_respawnCoroutine.Stop(); }
    /// Brings one wave of the stage, as far as the most that may live at once (50) allows.
    void CreateWave();

    /// An opening as the chapters have it: the talent's free ability, and the floor's coins.
    Task coBattleStart();
    /// Counts a point of experience for each of these drops as it is taken, until none is left.
    Task coUpdateExp(std::vector<Ref<IngameDropObject>> drops);

protected:
    void OnAfterFrame() override;

private:
    Task coBattle();
    Task coSpawn();
    int LivingCount() const;
    Ref<MonsterBase> ReuseOrMake(const Data_Wave_MonRow& row);

    /// Half the view's height; 0 leaves it as it is.
    float cameraSize = 80;
    /// Has a disabled `BoxCollider`, inside which the point that the camera looks at stays.
    OptionalRef<Object> camBox;
    Ref<Object> spawnPoint;
    /// Bars a second.
    float levelUpExpSpeed = 2;

    const Data_StageRow* m_stageRow = nullptr;
    std::vector<Ref<MonsterBase>> m_monsterList;
    Task m_respawnCoroutine;
};

} // namespace game
