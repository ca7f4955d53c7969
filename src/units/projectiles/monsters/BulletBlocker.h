#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// The base of the shots and rocks that swallow the player's shots: a player's shot that touches one ends there, with
/// its hit effect.
class BulletBlocker : public BaseBullet {
    COMPONENT(BulletBlocker, BaseBullet);

protected:
    void OnHitVolumeEnter(Collider& other) override;
};

} // namespace game
