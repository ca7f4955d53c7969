#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// Fills its mark for `fDelay` seconds, and hurts from then to the end of its life. It stays where it is put, and runs
/// its course even if its monster dies.
class BulletEgg final : public BaseBullet {
    COMPONENT(BulletEgg, BaseBullet);

public:
    void Destroy() override {
        Super::Destroy();
        collider->SetEnabled(false);
    }

protected:
    void OnActivated() override {
        elapsed = 0;
        collider->SetEnabled(false);
        renderer->SetFloat("_Duration", 0);
    }
    void OnFrame() override {
        if (elapsed >= fDelay) collider->SetEnabled(true);
        renderer->SetFloat("_Duration", Math::InverseLerp(0, fDelay, elapsed));
        elapsed += Time::Delta();
    }

private:
    float fDelay = 0;
    Ref<Collider> collider;
    Ref<Renderer> renderer;
};

REGISTER(BulletEgg, fDelay, collider, renderer);

} // namespace game
