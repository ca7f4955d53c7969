#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// A boss with four attacks, each fired by an event of its clips.
class MonsterElephant final : public MonsterShooter {
    COMPONENT(MonsterElephant, MonsterShooter);

public:
    /// A ring of curving shots. Every other one starts half a step round, and curves the other way.
    void OnAnimationAttack01() override;
    /// One shot at the player.
    void OnAnimationAttack02() override;
    /// A wave that rides on the bottom effect: on its first child, three levels down.
    void OnAnimationAttack03() override;
    /// Boulders all over the arena.
    void OnAnimationAttack04() override;

protected:
    void OnDeath() override;

private:
    Vec3 DirectionToPlayer() const { return (Target()->Position() - Position()).Normalized(); }

    Template<BaseBullet> templateAttack02, templateAttack03, templateAttack04;
    Template<> templateAttack3Effect, templateAttack3EffectBottom;
    /// The shots of a ring.
    int attack01Count = 18;

    /// The rings so far.
    int m_attack01Count = 0;
    Ref<EffectBase> effect, effectBottom;
    Ref<BaseBullet> m_wave;
};

} // namespace game
