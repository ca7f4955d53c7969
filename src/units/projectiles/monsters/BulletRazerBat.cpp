#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that takes a second to appear, stays for half a second, and takes another to vanish.
class BulletRazerBat : public BaseBullet {
    COMPONENT(BulletRazerBat, BaseBullet);

protected:
    void OnActivated() override { StartTask(coColorDeath()); }

    virtual Task coColorDeath() {
        co_await coDissolve(1, 0);
        co_await Wait::Seconds(0.5f);
        co_await coDissolve(0, 1);
        SetActive(false);
    }

private:
    Task coDissolve(float from, float to) {
        for (float t = 0; t <= 1;) {
            t += Time::Delta();
            for (const Ref<Renderer>& renderer : renderers)
                renderer->SetFloat("_DissolveValue", Math::Lerp(from, to, t));
            co_await Wait::Frame();
        }
    }

    std::vector<Ref<Renderer>> renderers;
};

REGISTER(BulletRazerBat, renderers);

} // namespace game
