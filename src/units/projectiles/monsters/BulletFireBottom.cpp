#include "engine/content/Register.h"
#include "engine/effects/ParticleSystem.h"
#include "stage/effects/EffectManager.h"
#include "units/UnitBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A fire on the ground, which burns whoever stands in it again and again. It must not pierce: it is the `Destroy`
/// after a hit that gives its volume a rest.
class BulletFireBottom : public BaseBullet {
    COMPONENT(BulletFireBottom, BaseBullet);

public:
    void Destroy() override {
        goFireCollider->SetActive(false);
        time = elapsed;
    }
    void OnHitUnitEffect(Ref<Object> target) override {
        EffectManager::Play(templateUnitHitEffect, hitOnEffectTarget && target ? HitPointOn(*target) : Position(),
                            true);
    }

protected:
    void OnActivated() override {
        goFireCollider->SetActive(false);
        time = 0;
    }
    void OnFrame() override {
        elapsed += Time::Delta();
        const bool hasCaught = time == 0 ? elapsed >= fDelayed : elapsed - time > fCoolTime;
        goFireCollider->SetActive(hasCaught && elapsed < fColliderTime);
        if (elapsed >= LifeTime() + fDelayed) SetActive(false);
    }
    void LateStep() override {}
    /// The unit is not remembered, so that it can be burnt again.
    void OnTakeAttack(UnitBase& unit) override { unit.OnTakeDamage(*this); }

private:
    Ref<Object> goFireCollider;
    /// In seconds: when it begins to burn, its rest after a hit, and when it stops.
    float fDelayed = 0, fCoolTime = 0, fColliderTime = 0;
    /// When it last hit; 0 before that.
    float time = 0;
};

/// A ground fire whose particles last as long as it does.
class BulletDogSwamp final : public BulletFireBottom {
    COMPONENT(BulletDogSwamp, BulletFireBottom);

protected:
    void OnSetData(const BulletParam& p) override { effParticleSwamp->SetStartLifetime(LifeTime()); }

private:
    Ref<ParticleSystem> effParticleSwamp;
};

REGISTER(BulletFireBottom, goFireCollider, fDelayed, fCoolTime, fColliderTime);
REGISTER(BulletDogSwamp, effParticleSwamp);

} // namespace game
