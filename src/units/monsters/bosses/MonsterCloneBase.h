#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// What the clone boss and its copies share: a fan of shots that their graph shapes with "shotForward", "shotDiag" and
/// "shotReflect", and a leap out of reach that ends in a strike.
class MonsterCloneBase : public MonsterShooter {
    COMPONENT(MonsterCloneBase, MonsterShooter);

public:
    bool IgnoreTarget() const override { return ignore; }
    void InitData() override;
    using MonsterShooter::SetData;
    /// Also makes the row's key its "AIKey".
    void SetData(const Data_Wave_MonRow& row, float atkFow, float hpFow) override;

    /// The fan.
    void OnAnimationAttack01() override;
    /// The landing strike, which brings its colliders back.
    void OnAnimationAttack02() override;

protected:
    /// The middle shot, and with an `offset` to the right one beside it.
    virtual void ShootForward(Vec3 dir, float offset) = 0;
    virtual void ShootDiagonal(Vec3 dir) = 0;
    void CreatBullet(const Template<BaseBullet>& prefab, Vec3 position, Quat rotation, Vec3 dir, int reflections);

    void OnAnimationJumpStart();
    void OnAnimationAim();
    virtual void OnAnimationJumpEnd();
    void PlayAtJumpPoint(const Template<>& effect) const;
    /// Zero without a player.
    Vec3 DirectionToTarget() const;

    /// The second is the landing strike.
    std::vector<Template<BaseBullet>> listBullet;
    Ref<Object> tsmAttackPoint;

    bool ignore = false;
    /// "shotReflect", as it was when it was last read: after the middle shot of each fan.
    int m_nReflect = 0;

private:
    Ref<Object> tsmJumpPoint;
    Template<> goEfJumpStart, goEfJumpEnd, goEfAim;
};

} // namespace game
