/*
 * Switches the collider on and off by two timers while the base class does the flying.
 */
#include "units/projectiles/monsters/BulletElephantAtk3.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace game {

void BulletElephantAtk3::OnSetData(const BulletParam& p) {
    elapsed_damaged = start_delay = 0;
    m_collider = GetComponent<Collider>();
    if (m_collider) m_collider->SetEnabled(false);
    SetRotation({});
}

void BulletElephantAtk3::UpdateMove() {
    Super::UpdateMove();
    start_delay += Time::Delta();
    if (!m_collider || start_delay < kHarmlessSeconds) return;
    elapsed_damaged += Time::Delta();
    if (!m_collider->Enabled()) {
        m_collider->SetEnabled(true);
        // The pulse is timed from here, and the collider goes off in the first frame past 0.1
        // seconds, then on again in the next.
        elapsed_damaged = 0;
    } else if (elapsed_damaged > kPulseSeconds) {
        m_collider->SetEnabled(false);
        // Forgets whom this pulse hit, so that the next can hurt them too.
        m_damageList.clear();
    }
}

REGISTER(BulletElephantAtk3);

} // namespace game
