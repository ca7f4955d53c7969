/*
 * Moves a shot along its own facing and turns that facing toward the player.
 */
#include "units/projectiles/monsters/BulletRocket.h"

#include "engine/content/Register.h"
#include "units/monsters/MonsterBase.h"

namespace game {

void BulletRocket::UpdateMove() {
    // A life of 0 holds the shot in place.
    if (LifeTime() != 0) SetPosition(Position() + Forward() * (BulletSpeed() * Time::Delta()));
}

void BulletRocket::Steer(float rate) {
    const Ref<Object> player = MonsterBase::Target();
    if (!player) return;
    const Quat wanted = Level(Quat::LookRotation(player->Position() - Position()));
    // At a rate of 2, a frame of 0.1 seconds makes a fifth of the turn.
    SetRotation(Quat::Lerp(Level(Rotation()), wanted, Time::Delta() * rate));
}

REGISTER(BulletRocket);

} // namespace game
