#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// The rooted boss. It sprays shots, spits grubs and brings rocks down; its graph's nodes are in BossWormPatterns.cpp.
class MonsterBossWorm final : public MonsterShooter {
    COMPONENT(MonsterBossWorm, MonsterShooter);

public:
    void InitData() override;
    using MonsterShooter::OnTakeDamage;
    void OnTakeDamage(BaseBullet& projectile) override;

    /// The spray, aimed at the player.
    void OnAnimationAttack01() override;
    /// The spit, which lands near and far by turns.
    void OnAnimationAttack02() override;
    /// Rocks all over the arena, and after them one on the player every four seconds, for good.
    void StartAttack03();
    /// One rock: on the player, or else rolling along their row from the nearer side.
    void Attack04(bool isFloor);
    void PlaySmokeEffect();

    /// Shots do nothing to it. Fire and poison still do.
    bool ignoreDamage = false;

protected:
    void OnReady() override;
    void OnDeath() override;

private:
    Task coBarrage();
    void DropRock(Vec3 point);
    void DropRockOnPlayer();

    Template<BaseBullet> templateAttack02, templateAttack04;
    Template<> effectAttackShot, effectBossBody, effectBossOutsmoke;
    /// One for each shot of the spray: a third of its angle, in degrees.
    std::vector<float> shotDirection;

    Ref<EffectBase> m_bodyEffect;
    Task m_barrageTask;
    int attack2_count = 0;
};

} // namespace game
