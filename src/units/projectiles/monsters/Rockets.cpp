#include "engine/content/Register.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

// The shots that fly where they point, and steer toward the player.

namespace game {
namespace {

/// What is left of a rotation without its tilt. Not of unit length.
Quat Level(Quat rotation) {
    return {0, rotation.y, 0, rotation.w};
}

} // namespace

class BulletRocket : public BaseBullet {
    COMPONENT(BulletRocket, BaseBullet);

protected:
    void UpdateMove() override {
        if (LifeTime() != 0) SetPosition(Position() + Forward() * (BulletSpeed() * Time::Delta()));
    }
    /// The other way round from a plain shot. Its hit box goes by the direction to tell a wall from a graze.
    void UpdateForward() override { SetDirection(Forward()); }

    /// `rate` is the share of the remaining turn that it makes in a second.
    void Steer(float rate) {
        const Ref<Object> player = MonsterBase::Target();
        if (!player) return;
        const Quat wanted = Level(Quat::LookRotation(player->Position() - Position()));
        SetRotation(Quat::Lerp(Level(Rotation()), wanted, Time::Delta() * rate));
    }
};

/// Sets off toward the player, and steers until it has turned well away from that first heading.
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

/// Sets off the way it is fired, and steers for a while.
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

REGISTER(BulletRocket);
REGISTER(BulletBazuka);
REGISTER(BulletBazukaElite);

} // namespace game
