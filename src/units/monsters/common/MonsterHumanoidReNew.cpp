#include "units/monsters/common/MonsterCaster.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "units/projectiles/monsters/BulletHumanoidRe.h"

namespace game {

/// A caster whose second attack is three flasks that burst around the player and leave puddles.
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

REGISTER(MonsterHumanoidReNew, templateAttackSwamp, radius);

} // namespace game
