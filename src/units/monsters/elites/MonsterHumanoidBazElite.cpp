/*
 * Gives each of three attack events its own volley and then calls the MonsterBase handler of the
 * same number. The first two slow their shots through a shared helper. Only the second depends on
 * the graph: until its node has stored a width and a count, the count is 0 and the fan is empty.
 */
#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"
#include "units/monsters/elites/PatternAction.h"

namespace game {

/// The gunner: three shots abreast, a fan, and a rocket.
class MonsterHumanoidBazElite final : public MonsterShooter {
    COMPONENT(MonsterHumanoidBazElite, MonsterShooter);

public:
    /// The fan's whole width in degrees, and its shots.
    void SetPatternParameters(int angle, int bulletCount) {
        betweenAngle = angle;
        pattern_02_bulletCount = bulletCount;
    }
    /// Nothing pushes it.
    float Weight() const override { return 0; }

    void OnAnimationAttack01() override {
        constexpr float kGap = 5, kDegrees = 20, kSpeed = 0.75f;
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            // `side` sets both the offset and the turn, so the outer shots start 5 away from the
            // middle and are turned by 20 degrees, each with the sign of its side.
            const Vec3 place = m_shotPoint01->Position() + Owner().Right() * (kGap * side);
            ShootSlowed(templateAttack01, place, kDegrees * side, kSpeed);
        }
        MonsterBase::OnAnimationAttack01();
    }
    void OnAnimationAttack02() override {
        constexpr float kSpeed = 0.8f;
        for (int i = 0; i < pattern_02_bulletCount; ++i) {
            // Whole degrees, multiplied before dividing so that less is lost to rounding. A width
            // of 60 with 4 shots gives -30, -15, 0 and 15.
            const int angle = betweenAngle * i / pattern_02_bulletCount - betweenAngle / 2;
            ShootSlowed(templateAttack02, ShotPointOf(templateAttack02)->Position(), static_cast<float>(angle), kSpeed);
        }
        MonsterBase::OnAnimationAttack02();
    }
    void OnAnimationAttack03() override {
        Shoot(templateAttack03, *ShotPointOf(templateAttack03), Forward());
        MonsterBase::OnAnimationAttack03();
    }

private:
    void ShootSlowed(const Template<BaseBullet>& prefab, Vec3 place, float angle, float speedFactor) {
        BaseBullet::BulletParam param = ShotParam(Turned(Forward(), angle), attackDamage);
        // Scales the speed that ShotParam filled in, so a change to that speed carries through.
        // The parameter is local, so other shots are not touched.
        param.speed *= speedFactor;
        // The rotation is the gunner's own; the angle is carried by the direction in `param`.
        Shoot(prefab, place, Rotation(), param);
    }

    Template<BaseBullet> templateAttack02, templateAttack03;
    int betweenAngle = 0, pattern_02_bulletCount = 0;
};

class ActionHumanoidBazPattern final : public PatternAction<MonsterHumanoidBazElite> {
    REFLECT(ActionHumanoidBazPattern, TreeAction);

    void Apply(MonsterHumanoidBazElite& gunner) const override { gunner.SetPatternParameters(angle, bulletCount); }

    int angle = 0, bulletCount = 0;
};

REGISTER(MonsterHumanoidBazElite, templateAttack02, templateAttack03);
REGISTER(ActionHumanoidBazPattern, angle, bulletCount);

} // namespace game
