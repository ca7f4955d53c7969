#include "units/UnitEvents.h"
#include "units/monsters/bosses/MonsterCloneBase.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"

namespace game {

/// A copy of the clone boss. It is out of reach until its first landing, and has beams in place of bombs.
class MonsterCloneSecond final : public MonsterCloneBase {
    COMPONENT(MonsterCloneSecond, MonsterCloneBase);

public:
    void OnAnimationAttack02() override {
        ignore = false;
        UnitEvents::Get().monsterShown.Fire(this);
        Super::OnAnimationAttack02();
    }

    void OnAnimationAttack03() override {
        if (!Target()) return;
        GameManager::PlayFX("Eff_razer");
        ShootDiagonal(DirectionToTarget());
        Super::OnAnimationAttack03();
    }

protected:
    void OnReady() override {
        ignore = true;
        SetCollider(false);
    }

    void ShootForward(Vec3 dir, float offset) override {
        CreatBullet(listBullet.at(kFanShot), tsmAttackPoint2->Position() + tsmAttackPoint2->Right() * offset,
                    (offset == 0 ? tsmAttackPoint : tsmAttackPoint2)->Rotation(), dir, m_nReflect);
    }

    void ShootDiagonal(Vec3 dir) override {
        const Ref<BaseBullet> beam =
            Attach(listBullet.at(kBeam), *tsmAttackPoint, {.owner = this, .dmg = attackDamage, .dir = dir});
        if (!beam) return;
        beam->directionAngle = 0;
        beam->lookDirection = false;
        beam->reflectCount = m_nReflect;
    }

private:
    /// Of `listBullet`.
    static constexpr size_t kBeam = 0, kFanShot = 2;

    /// Where the forward shots start. The beams hang from `tsmAttackPoint`.
    Ref<Object> tsmAttackPoint2;
};

REGISTER(MonsterCloneSecond, tsmAttackPoint2);

} // namespace game
