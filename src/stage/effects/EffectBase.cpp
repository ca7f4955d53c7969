/*
 * Runs one particle effect: Play notes its place and time and starts the particles, and LateStep
 * switches the object off once they are dead.
 */
#include "stage/effects/EffectBase.h"

#include "engine/content/Register.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

REGISTER(EffectBase);

void EffectBase::Play() {
    vPos = Position();
    // Without particles nothing would later switch the object off, so it goes inactive here.
    SetActive(static_cast<bool>(Ps()));
    if (!Ps()) return;
    if (!Ps()->IsAlive()) Ps()->Play();
    lastActiveTime = Time::Real();
}

void EffectBase::Stop(bool isJust) {
    if (isJust || !Ps()) {
        SetActive(false);
    } else {
        Ps()->Stop();
    }
}

Ref<ParticleSystem> EffectBase::Ps() {
    if (!m_particle) m_particle = Owner().GetComponentInChildren<ParticleSystem>(Search::All);
    return m_particle;
}

void EffectBase::SetPosition(Vec3 pos, bool isLocal) {
    if (isLocal) {
        Owner().SetLocalPosition(pos);
    } else {
        SetPosition(pos);
    }
}

void EffectBase::LateStep() {
    if (Ps() && !Ps()->IsAlive()) SetActive(false);
}

} // namespace game
