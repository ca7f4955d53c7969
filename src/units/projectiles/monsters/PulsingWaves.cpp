#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// Flies like a plain shot, harmless at first, and then hurts in pulses. Its volume is the collider of its own object.
class BulletElephantAtk3 : public BaseBullet {
    COMPONENT(BulletElephantAtk3, BaseBullet);

protected:
    void OnSetData(const BulletParam& p) override {
        elapsed_damaged = start_delay = 0;
        m_collider = GetComponent<Collider>();
        if (m_collider) m_collider->SetEnabled(false);
        SetRotation({});
    }

    void UpdateMove() override {
        Super::UpdateMove();
        start_delay += Time::Delta();
        if (!m_collider || start_delay < kHarmlessSeconds) return;
        elapsed_damaged += Time::Delta();
        if (!m_collider->Enabled()) {
            m_collider->SetEnabled(true);
            elapsed_damaged = 0;
        } else if (elapsed_damaged > kPulseSeconds) {
            m_collider->SetEnabled(false);
            m_damageList.clear();
        }
    }

private:
    static constexpr float kHarmlessSeconds = 2, kPulseSeconds = 0.1f;

    Ref<Collider> m_collider;
    /// Seconds since it was fired, and since this pulse began.
    float start_delay = 0, elapsed_damaged = 0;
};

class BulletTurtleAttack03 final : public BulletElephantAtk3 {
    COMPONENT(BulletTurtleAttack03, BulletElephantAtk3);
};

REGISTER(BulletElephantAtk3);
REGISTER(BulletTurtleAttack03);

} // namespace game
