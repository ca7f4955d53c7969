#include "engine/content/Register.h"
#include "units/projectiles/monsters/BulletMonkey.h"

namespace game {

/// A monkey's lob that splits into a fan of four pieces, each with two thirds of its damage.
class BulletEliteMonkey final : public BulletMonkey {
    COMPONENT(BulletEliteMonkey, BulletMonkey);

protected:
    void Splits() override {
        constexpr float kAngleStep = 7.5f;
        Scatter(4, kAngleStep * static_cast<float>(Random::Range(6, 13)), AttackDamage() * 2 / 3);
    }
};

REGISTER(BulletEliteMonkey);

} // namespace game
