#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// Dives into its pool of oil to move, and can be neither aimed at nor hit until it is up again.
class MonsterCrocodile : public MonsterShooter {
    COMPONENT(MonsterCrocodile, MonsterShooter);

public:
    bool IgnoreTarget() const override { return m_ignoreTarget; }

    void InitData() override;
    void OnMoveBegin() override;
    void OnMoveExit() override;

protected:
    static constexpr float kDiveSeconds = 1, kRiseSeconds = 0.5f;

    void OnDeath() override;

    /// Brings it up again: a splash, then, `kRiseSeconds` later, the crocodile.
    virtual Task coSurface();

    void Splash();
    void Emerge();

private:
    void Begin(Task move);
    void SetHidden(bool hidden);
    Task coDive();

    Ref<Object> oilEffect;
    Template<> oilEffect_up, oilEffect_down;

    bool m_ignoreTarget = false;
    Task m_moveTask;
};

} // namespace game
