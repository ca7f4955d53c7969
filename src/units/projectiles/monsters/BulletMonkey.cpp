#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/projectiles/monsters/BulletLob.h"

namespace game {

/// The lob that hurts only where it lands, for one frame.
class BulletMonkey : public BulletLob {
    COMPONENT(BulletMonkey, BulletLob);

public:
    void Destroy() override {
        Super::Destroy();
        sphereCollider->SetEnabled(false);
    }

protected:
    void OnSetData(const BulletParam& p) override {
        Super::OnSetData(p);
        isCollision = false;
        sphereCollider->SetEnabled(false);
    }
    void UpdateMove() override {
        if (isCollision) {
            Burst();
        } else if (Fly()) {
            isCollision = true;
            sphereCollider->SetEnabled(true);
        }
    }

private:
    Ref<SphereCollider> sphereCollider;
    /// It landed in the last frame.
    bool isCollision = false;
};

/// Splits into a fan of four pieces, each with two thirds of its damage.
class BulletEliteMonkey final : public BulletMonkey {
    COMPONENT(BulletEliteMonkey, BulletMonkey);

protected:
    void Splits() override {
        constexpr float kAngleStep = 7.5f;
        Scatter(4, kAngleStep * static_cast<float>(Random::Range(6, 13)), AttackDamage() * 2 / 3);
    }
};

REGISTER(BulletMonkey, sphereCollider);
REGISTER(BulletEliteMonkey);

} // namespace game
