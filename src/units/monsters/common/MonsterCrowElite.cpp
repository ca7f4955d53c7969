/*
 * Turns one attack event into a spread of seven shots. The handler works outward from the facing
 * direction on each side, and a helper spawns each shot and sets its turn rate.
 */
#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"

namespace game {

/// A crow that fires seven feathers: three that curl away to each side, and one straight ahead. Nothing pushes it.
class MonsterCrowElite final : public MonsterShooter {
    COMPONENT(MonsterCrowElite, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 dir = Forward();
            for (int i = 0; i < kFeathersASide; ++i) {
                // Each step turns the previous direction further, so the angles add up: the third
                // feather of a side lies 30 to 90 degrees from the front.
                dir = Quat::Euler(0, side * Random::Range(kLeastStep, kGreatestStep), 0) * dir;
                ShootFeather(dir, side * kCurl);
            }
        }
        ShootFeather(Forward(), 0);
        MonsterBase::OnAnimationAttack01();
    }

    void OnTakeKnockback(Vec3, float) override {}

private:
    static constexpr int kFeathersASide = 3;
    static constexpr float kLeastStep = 10, kGreatestStep = 30, kCurl = 90, kHeight = 10;

    void ShootFeather(Vec3 dir, float degreesPerSecond) {
        // Feathers start at a fixed height, whatever the height of the shot point.
        const Ref<BaseBullet> shot = Shoot(templateAttack01, m_shotPoint01->Position().WithY(kHeight),
                                           m_shotPoint01->Rotation(), ShotParam(dir, attackDamage));
        if (shot) shot->directionAngle = degreesPerSecond;
    }
};

REGISTER(MonsterCrowElite);

} // namespace game
