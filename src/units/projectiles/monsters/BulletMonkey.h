#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "units/projectiles/monsters/BulletLob.h"

namespace game {

/// The lob that hurts only where it lands, for one frame.
class BulletMonkey : public BulletLob {
    COMPONENT(BulletMonkey, BulletLob);

public:
    void Destroy() override;

protected:
    void OnSetData(const BulletParam& p) override;
    void UpdateMove() override;

private:
    Ref<SphereCollider> sphereCollider;
    /// It landed in the last frame.
    bool isCollision = false;
};

} // namespace game
