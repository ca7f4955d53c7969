/*
 * Carries a shot to a point in a straight line, one step a frame, before its own flight.
 */
#include "units/projectiles/monsters/BulletFlower.h"

#include "engine/content/Register.h"

namespace game {
namespace {

// It runs on the shooter, which may outlive the shot's flight.
Task coGather(Ref<BaseBullet> shot, float time, Vec3 endPoint) {
    const Vec3 start = shot->Position();
    const unsigned flight = shot->Flight();
    for (float t = Time::Delta(); t < time; t += Time::Delta()) {
        shot->SetPosition(Vec3::Lerp(start, endPoint, t / time));
        co_await Wait::Frame();
        // The shot may end or be fired anew during the wait; a changed flight number marks a new
        // shot, which this task must not move.
        if (!shot || !shot->IsRunning() || shot->Flight() != flight) co_return;
    }
    shot->SetPosition(endPoint);
}

} // namespace

REGISTER(BulletFlower);

Task BulletFlower::coGatherToCenterAndShot(float time, Vec3 endPoint) {
    return coGather(this, time, endPoint);
}

} // namespace game
