#include "engine/content/Register.h"
#include "units/projectiles/monsters/BulletRocket.h"

namespace game {

/// A rocket that sets off the way it is fired, and steers for a while.
class BulletBazukaElite final : public BulletRocket {
    COMPONENT(BulletBazukaElite, BulletRocket);

protected:
    void OnSetData(const BulletParam& p) override { Owner().LookAt(Position() + p.dir); }
    void UpdateAngle() override {
        if (elapsed <= kSteeringSeconds) Steer(kRate);
    }

private:
    static constexpr float kRate = 1.2f;
    static constexpr float kSteeringSeconds = 3.5f;
};

REGISTER(BulletBazukaElite);

} // namespace game
