#pragma once

#include "units/projectiles/monsters/BulletBlocker.h"

namespace game {

/// A blocker that flies like a plain shot, and hits a player who steps into it again.
class BulletAngryGhostAttack02 : public BulletBlocker {
    COMPONENT(BulletAngryGhostAttack02, BulletBlocker);

public:
    void Destroy() override;

protected:
    void OnHitVolumeExit(Collider& other) override;

private:
    Template<> destroyEffect;
};

} // namespace game
