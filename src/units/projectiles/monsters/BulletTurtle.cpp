#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// Hurts from 1 to 3.4 seconds. It has no end of its own: its clip must call `Destroy`. It stays where it is put, and
/// runs its course even if its monster dies.
class BulletTurtle final : public BaseBullet {
    COMPONENT(BulletTurtle, BaseBullet);

protected:
    void OnActivated() override { Rewind(); }
    void OnDeactivated() override { Rewind(); }
    void OnFrame() override {
        time += Time::Delta();
        collider->SetEnabled(time >= kFrom && time < kUntil);
    }

private:
    static constexpr float kFrom = 1, kUntil = 3.4f;

    void Rewind() {
        collider->SetEnabled(false);
        time = 0;
    }

    Ref<Collider> collider;
    float time = 0;
};

REGISTER(BulletTurtle, collider);

} // namespace game
