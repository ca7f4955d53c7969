/*
 * Fires pooled bullets for monsters. On waking it looks up where the first attack's shot leaves
 * from; OnAnimationAttack01 then builds the shot's parameters, takes a bullet at that pose and
 * sets it up. The other helpers let derived monsters fire from elsewhere, hang a shot on an object
 * or aim.
 */
#include "units/monsters/MonsterShooter.h"

#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(MonsterShooter, templateAttack01);

void MonsterShooter::OnWake() {
    Super::OnWake();
    m_shotPoint01 = ShotPointOf(templateAttack01);
}

void MonsterShooter::OnAnimationAttack01() {
    // The dereference relies on OnWake having run: ShotPointOf falls back to the monster's own
    // object, so the point is then set.
    Shoot(templateAttack01, *m_shotPoint01, Forward());
    Super::OnAnimationAttack01();
}

Ref<Object> MonsterShooter::ShotPointOf(const Template<BaseBullet>& prefab) {
    const Ref<Object> named = prefab ? GetTransformByName(prefab->parentName) : nullptr;
    return named ? named : &Owner();
}

BaseBullet::BulletParam MonsterShooter::ShotParam(Vec3 dir, int dmg) {
    return {.owner = this, .dmg = dmg, .dir = dir, .speed = mRow ? static_cast<float>(mRow->m_BulletSpd) : 0};
}

Ref<BaseBullet> MonsterShooter::Shoot(const Template<BaseBullet>& prefab, Vec3 position, Quat rotation,
                                      const BaseBullet::BulletParam& param) {
    const Ref<BaseBullet> shot = BaseBullet::Get(prefab, position, rotation);
    if (shot) shot->SetData(param);
    return shot;
}

Ref<BaseBullet> MonsterShooter::Shoot(const Template<BaseBullet>& prefab, const Object& from, Vec3 dir) {
    return Shoot(prefab, from.Position(), from.Rotation(), ShotParam(dir, attackDamage));
}

Ref<BaseBullet> MonsterShooter::Attach(const Template<BaseBullet>& prefab, Object& holder,
                                       const BaseBullet::BulletParam& param) {
    const Ref<BaseBullet> shot = BaseBullet::Get(prefab, holder.Position(), holder.Rotation());
    if (!shot) return {};
    shot->Owner().SetParent(&holder);
    shot->SetData(param);
    return shot;
}

void MonsterShooter::FacePlayer() {
    if (const Ref<Object> target = Target()) Owner().LookAt(target->Position());
}

Vec3 MonsterShooter::RingDirection(int i, int count) {
    // For 7 the step is 51 degrees: yaws run from 90 to -216, and the last gap is 54. count must
    // not be zero.
    const int wholeDegrees = 360 / count;
    return Vec3::FromYaw(static_cast<float>(90 - wholeDegrees * i));
}

} // namespace game
