#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "units/monsters/Arena.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// Where an elite's shot meets a wall, a small one of its kind hatches: the row of its key with "_mini".
class BulletFlyingfish final : public BaseBullet {
    COMPONENT(BulletFlyingfish, BaseBullet);

public:
    void OnHitObjectEffect(Vec3 point) override;
};

REGISTER(BulletFlyingfish);

void BulletFlyingfish::OnHitObjectEffect(Vec3 point) {
    constexpr float kFromWall = 5;
    Super::OnHitObjectEffect(point);
    const Ref<MonsterBase> mother = Shooter().As<MonsterBase>();
    if (!mother || !mother->IsElite() || !Arena::Get().Floor()) return;
    const std::string key = mother->DataRow()->m_UniqueIndex + "_mini";
    const Ref<MonsterBase> mini = Arena::Get().CreateMonster(key, mother->Position());
    if (!mini) return;

    mini->isOriginal = false;
    mini->SetActive(false);
    mini->SetData(key, 0, 0);
    mini->stageTableIdx = mother->stageTableIdx;
    mini->dropExp = 0;
    mini->SetPosition(point.WithY(0) - Direction() * kFromWall);
    Arena::Get().Release(*mini);
}

} // namespace game
