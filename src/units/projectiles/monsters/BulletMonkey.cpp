/*
 * Spreads the landing over two frames, so that the collider is on between them.
 */
#include "units/projectiles/monsters/BulletMonkey.h"

#include "engine/content/Register.h"

namespace game {

void BulletMonkey::Destroy() {
    Super::Destroy();
    sphereCollider->SetEnabled(false);
}

void BulletMonkey::OnSetData(const BulletParam& p) {
    Super::OnSetData(p);
    isCollision = false;
    sphereCollider->SetEnabled(false);
}

void BulletMonkey::UpdateMove() {
    // Checked before `Fly`, so the burst comes one frame after the collider went on.
    if (isCollision) {
        Burst();
    } else if (Fly()) {
        isCollision = true;
        sphereCollider->SetEnabled(true);
    }
}

REGISTER(BulletMonkey, sphereCollider);

} // namespace game
