#include "engine/content/Register.h"
#include "engine/effects/ParticleSystem.h"
#include "units/projectiles/monsters/BulletFireBottom.h"

namespace game {

/// A ground fire whose particles last as long as it does.
class BulletDogSwamp final : public BulletFireBottom {
    COMPONENT(BulletDogSwamp, BulletFireBottom);

protected:
    void OnSetData(const BulletParam& p) override { effParticleSwamp->SetStartLifetime(LifeTime()); }

private:
    Ref<ParticleSystem> effParticleSwamp;
};

REGISTER(BulletDogSwamp, effParticleSwamp);

} // namespace game
