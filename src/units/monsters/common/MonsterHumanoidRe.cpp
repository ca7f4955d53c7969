#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/monsters/MonsterShooter.h"
#include "units/projectiles/monsters/BulletHumanoidRe.h"

namespace game {

/// A shooter with a second attack, whom no hit pushes while it attacks.
class MonsterCaster : public MonsterShooter {
    COMPONENT(MonsterCaster, MonsterShooter);

public:
    void OnTakeKnockback(Vec3 dir, float power) override {
        if (!ConIsAttack()) Super::OnTakeKnockback(dir, power);
    }

protected:
    Template<BaseBullet> templateAttack02;
};

/// Its second attack is another shot straight ahead, from `tsmEffectEnd`.
class MonsterHumanoidRe final : public MonsterCaster {
    COMPONENT(MonsterHumanoidRe, MonsterCaster);

public:
    void OnAnimationStartEffect() override {}
    void OnAnimationEndEffect() override {}
    void OnAnimationAttack02() override {
        Shoot(templateAttack02, *tsmEffectEnd, Forward());
        Super::OnAnimationAttack02();
    }
};

/// Its second attack is three flasks that burst around the player and leave puddles.
class MonsterHumanoidReNew final : public MonsterCaster {
    COMPONENT(MonsterHumanoidReNew, MonsterCaster);

public:
    void OnAnimationAttack02() override {
        constexpr float kAngles[] = {0, 120, 240};
        for (const float degrees : kAngles) {
            const float angle = degrees * Math::kDegToRad;
            if (Target()) Throw(Target()->Position() + Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
        }
        Super::OnAnimationAttack02();
    }

protected:
    void OnWake() override {
        Super::OnWake();
        attack_02_ExplosionY = templateAttack02->GetComponent<SphereCollider>()->Radius();
    }

private:
    void Throw(Vec3 spot) {
        const Vec3 from = m_shotPoint01->Position();
        const auto flask = BaseBullet::Get<BulletHumanoidRe>(templateAttack02, from, m_shotPoint01->Rotation());
        flask->targetPoint = spot.WithY(attack_02_ExplosionY);
        flask->templateSwamp = templateAttackSwamp;
        flask->SetData(ShotParam((flask->targetPoint - from).Normalized(), attackDamage));
    }

    Template<BaseBullet> templateAttackSwamp;
    /// Of the circle that the flasks land on.
    float radius = 5;
    /// The height at which a flask touches the ground.
    float attack_02_ExplosionY = 0;
};

REGISTER(MonsterCaster, templateAttack02);
REGISTER(MonsterHumanoidRe);
REGISTER(MonsterHumanoidReNew, templateAttackSwamp, radius);

} // namespace game
