/*
 * Sends both attack events through one fan helper, each with its own prefab and shot point.
 * Without a target no shot is fired, but the MonsterBase handler still runs.
 */
#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// Each of its two attacks is a fan of three shots, the middle one at the player.
class MonsterFlower final : public MonsterShooter {
    COMPONENT(MonsterFlower, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        ShootFan(templateAttack01, *m_shotPoint01);
        MonsterBase::OnAnimationAttack01();
    }
    void OnAnimationAttack02() override {
        ShootFan(templateAttack02, *m_shotPoint02);
        MonsterBase::OnAnimationAttack02();
    }

protected:
    void OnWake() override {
        Super::OnWake();
        // Looked up once here and kept, as the second attack uses it each time.
        m_shotPoint02 = ShotPointOf(templateAttack02);
    }

private:
    void ShootFan(const Template<BaseBullet>& prefab, const Object& from) {
        constexpr float kAngles[] = {-30, 0, 30};
        if (!Target()) return;
        // The height is taken out so that the fan leaves level, even when the target stands lower
        // than the shot point.
        const Vec3 aim = (Target()->Position() - from.Position()).Normalized().WithY(0);
        for (const float angle : kAngles) Shoot(prefab, from, Quat::Euler(0, angle, 0) * aim);
    }

    Template<BaseBullet> templateAttack02;
    Ref<Object> m_shotPoint02;
};

REGISTER(MonsterFlower, templateAttack02);

} // namespace game
