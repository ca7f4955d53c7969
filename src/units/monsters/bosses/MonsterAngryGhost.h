#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

class FollowPosition;

/// The boss that moves by vanishing, and by dashes. Its graph's nodes are in AngryGhostNodes.cpp.
class MonsterAngryGhost final : public MonsterShooter {
    COMPONENT(MonsterAngryGhost, MonsterShooter);

public:
    bool IgnoreTarget() const override { return m_ignoreTarget; }
    void InitData() override;
    /// It is out of reach from the one until a second after the other.
    void OnMoveBegin() override;
    void OnMoveExit() override;

    void OnAnimationAttack02() override;
    /// Grows the lob that the third attack throws. Without it that attack throws nothing.
    void InitBullet();
    void OnAnimationAttack03() override;

    /// The trail of a dash follows it in between, and lingers for a while where it ended.
    void BeginTrail();
    void EndTrail();

protected:
    void OnDeath() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void SetHidden(bool hidden);
    Task coReappear();
    Task ScaleUp(Ref<Object> lob);
    /// Puts away a lob that was never thrown.
    void DropBullet03();
    void DisableTail();

    Template<BaseBullet> templateAttack02, templateAttack03;
    Ref<FollowPosition> effectBottom;
    Ref<Object> indicator;
    /// The lob's first scale, and the share of its growth in a second.
    Vec3 startVec{0.1f, 0.1f, 0.1f};
    float timeSpeed = 1.5f;
    /// Added to its facing before the second attack.
    Vec3 tempVec;

    bool m_ignoreTarget = false;
    Task m_reappearing;
    Ref<BaseBullet> bullet03;
};

} // namespace game
