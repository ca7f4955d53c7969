#include "engine/content/Register.h"
#include "units/projectiles/monsters/BulletLob.h"

namespace game {

/// The lob that hurts all along its arc.
class BulletAngryGhostAttack03 final : public BulletLob {
    COMPONENT(BulletAngryGhostAttack03, BulletLob);

protected:
    void UpdateMove() override {
        if (Fly()) Burst();
    }
};

REGISTER(BulletAngryGhostAttack03);

} // namespace game
