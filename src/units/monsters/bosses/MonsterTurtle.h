#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// The turtle boss: a rain of rocks, a spin, a burst from a turning muzzle, rings of shots, and a rush from wall to
/// wall. Its body does no harm. The rocks fall at fixed places in the world, so its arena must cover x -50 to 50 and
/// z 20 to 170.
class MonsterTurtle final : public MonsterShooter {
    COMPONENT(MonsterTurtle, MonsterShooter);

public:
    /// The rain.
    void OnAnimationAttack01() override;
    /// Puts on the spin's hit box, which `Oaa2End` takes off.
    void OnAnimationAttack02() override;
    void Oaa2End();
    /// The burst.
    void OnAnimationAttack03() override;
    /// On every other call a ring, each a little further round.
    void OnAnimationAttack05();
    /// A ring, and at the first, third... wall of a rush, rocks.
    void CollisionWall(int count);

protected:
    void OnContact(const Collision& contact) override;
    void OnDeath() override;

private:
    Task attack01();
    Task coBurst();
    /// Rock `i` of a volley, unless it would fall within `spacing` of an earlier one. Notes its place in `points`.
    void DropRock(const Template<BaseBullet>& rock, std::span<Vec3> points, size_t i, float spacing);
    void ShootRing(int count, float firstAngle, float speed);

    /// The spin's hit box, the burst's shot, the wall's rock and the rings' shot. The first attack's is the rain's
    /// rock.
    Template<BaseBullet> templateAttack02, templateAttack03, templateAttack04, templateAttack05;
    OptionalRef<Object> effect;

    /// Where the present rain's rocks are. A rock that was left out counts as one at the origin.
    std::array<Vec3, 20> arrayPoint;
    Ref<BaseBullet> bulletSpin;
    Task m_attack03Task;
    int nAttco05Count = 0, nOffset = 0;
};

} // namespace game
