#pragma once

#include "app/Prelude.h"

namespace game {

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

protected:
    void OnAfterFrame() override;

private:
    Task coBattle();
    void CreateWave();
    int LivingCount() const;
    Ref<MonsterBase> ReuseOrMake(const Data_Wave_MonRow& row);

    /// Half the view's height; 0 leaves it as it is.
    float cameraSize = 80;
    /// Has a disabled `BoxCollider`, inside which the point that the camera looks at stays.
    OptionalRef<Object> camBox;
    Ref<Object> spawnPoint;

    const Data_StageRow* m_stageRow = nullptr;
    std::vector<Ref<MonsterBase>> m_monsterList;
};

} // namespace game
