#include "units/projectiles/monsters/BulletBat.h"

#include "engine/content/Register.h"

namespace game {
namespace {

// It runs on the shooter, which may outlive the shot's flight.
Task coSpread(Ref<BaseBullet> shot, float delay, Vec3 direction) {
    const unsigned flight = shot->Flight();
    co_await Wait::Seconds(delay);
    if (!shot || !shot->IsRunning() || shot->Flight() != flight) co_return;
    BaseBullet::BulletParam param = shot->Param();
    param.dir = direction;
    shot->SetData(param);
}

} // namespace

REGISTER(BulletBat);

Task BulletBat::SpreadBullet(float delay, Vec3 direction) {
    return coSpread(this, delay, direction);
}

} // namespace game
