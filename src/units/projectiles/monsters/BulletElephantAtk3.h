#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// Flies like a plain shot, harmless at first, and then hurts in pulses. Its volume is the collider of its own object.
class BulletElephantAtk3 : public BaseBullet {
    COMPONENT(BulletElephantAtk3, BaseBullet);

protected:
    void OnSetData(const BulletParam& p) override;
    void UpdateMove() override;

private:
    static constexpr float kHarmlessSeconds = 2, kPulseSeconds = 0.1f;

    Ref<Collider> m_collider;
    /// Seconds since it was fired, and since this pulse began.
    float start_delay = 0, elapsed_damaged = 0;
};

} // namespace game
