#pragma once

#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// The base of the monsters that fire. By itself, its first attack is one shot straight ahead.
class MonsterShooter : public MonsterBase {
    COMPONENT(MonsterShooter, MonsterBase);

public:
    void OnAnimationAttack01() override;

protected:
    void OnWake() override;

    /// The child that the shot's `parentName` names, or else the monster's own object.
    Ref<Object> ShotPointOf(const Template<BaseBullet>& prefab);
    /// A shot of this monster's, at its table speed.
    BaseBullet::BulletParam ShotParam(Vec3 dir, int dmg);
    /// Takes a shot from the pool and sets it up. Empty if the template is.
    Ref<BaseBullet> Shoot(const Template<BaseBullet>& prefab, Vec3 position, Quat rotation,
                          const BaseBullet::BulletParam& param);
    /// From that object's pose, with the first attack's damage.
    Ref<BaseBullet> Shoot(const Template<BaseBullet>& prefab, const Object& from, Vec3 dir);
    /// A shot that hangs from `holder` and moves with it.
    Ref<BaseBullet> Attach(const Template<BaseBullet>& prefab, Object& holder, const BaseBullet::BulletParam& param);

    /// At once. Does nothing without a player.
    void FacePlayer();
    /// The way to the `i`th of `count` places on a ring, from +x toward +z. They are whole degrees apart, so an
    /// uneven count leaves a gap.
    static Vec3 RingDirection(int i, int count);

    Template<BaseBullet> templateAttack01;
    Ref<Object> m_shotPoint01;
};

} // namespace game
