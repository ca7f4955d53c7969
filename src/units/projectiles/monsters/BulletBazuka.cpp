#include "engine/content/Register.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/monsters/BulletRocket.h"

namespace game {

/// A rocket that sets off toward the player, and steers until it has turned well away from that first heading.
class BulletBazuka final : public BulletRocket {
    COMPONENT(BulletBazuka, BulletRocket);

protected:
    void OnSetData(const BulletParam& p) override {
        if (const Ref<Object> player = MonsterBase::Target()) Owner().LookAt(player->Position());
        SetRotation(Level(Rotation()).Normalized());
        fAngleStart = Rotation().y;
    }
    void UpdateAngle() override {
        if (std::abs(Rotation().y - fAngleStart) <= kWidestDrift) Steer(kRate);
    }

private:
    static constexpr float kRate = 1.5f;
    /// Like `fAngleStart`, in the y part of the rotation.
    static constexpr float kWidestDrift = 0.5f;

    float fAngleStart = 0;
};

REGISTER(BulletBazuka);

} // namespace game
