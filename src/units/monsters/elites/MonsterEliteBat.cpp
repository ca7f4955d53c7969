/*
 * Turns one attack event into one of three volleys, chosen by values that a graph node has stored
 * on the bat beforehand. They hold for later attacks until a node sets them again. Ring shots also
 * get a task each, started by the bat, which is told when and in which direction to spread.
 */
#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"
#include "units/monsters/elites/PatternAction.h"
#include "units/projectiles/monsters/BulletBat.h"

namespace game {

/// Fires one shot (pattern 1), two past either side of the player (2), or a ring that flies at it and then bursts (3).
class MonsterEliteBat final : public MonsterShooter {
    COMPONENT(MonsterEliteBat, MonsterShooter);

public:
    void SetPatternParameters(int pattern, int count, float circleRadius, float seconds) {
        patternIndex = pattern;
        bulletCount = count;
        pattern_2_radius = circleRadius;
        spreadTime = seconds;
    }
    void OnAnimationAttack01() override;

private:
    // The numbers are those that the graph node passes in. Any other number fires nothing, though
    // the MonsterBase handler still runs.
    enum Pattern { kSingle = 1, kPair, kRing };
    static constexpr float kPairDegrees = 30;

    void ShootRing();

    Template<BulletBat> templateAttack02;
    int patternIndex = kSingle;
    int bulletCount = 12;
    float pattern_2_radius = 0, spreadTime = 0;
};

class ActionBatPattern final : public PatternAction<MonsterEliteBat> {
    REFLECT(ActionBatPattern, TreeAction);

    void Apply(MonsterEliteBat& bat) const override {
        bat.SetPatternParameters(patternNumber, bulletCount, radius, spreadTime);
    }

    int patternNumber = 1, bulletCount = 0;
    float radius = 0, spreadTime = 0;
};

REGISTER(MonsterEliteBat, templateAttack02);
REGISTER(ActionBatPattern, patternNumber, bulletCount, radius, spreadTime);

void MonsterEliteBat::OnAnimationAttack01() {
    if (patternIndex == kSingle) Shoot(templateAttack01, *m_shotPoint01, Forward());
    if (patternIndex == kPair) {
        for (const float angle : {-kPairDegrees, kPairDegrees})
            Shoot(templateAttack01, *m_shotPoint01, Turned(Forward(), angle));
    }
    if (patternIndex == kRing) ShootRing();
    MonsterBase::OnAnimationAttack01();
}

void MonsterEliteBat::ShootRing() {
    const Object& middle = *ShotPointOf(templateAttack02);
    // A count of 0 skips the loop, so RingDirection is not asked to divide a circle into no parts.
    for (int i = 0; i < bulletCount; ++i) {
        const Vec3 outward = RingDirection(i, bulletCount);
        const Vec3 place = middle.Position() + outward * pattern_2_radius;
        // Each shot gets the same flight direction, which keeps the ring in shape; its own outward
        // direction goes only to SpreadBullet.
        const auto shot =
            Shoot(templateAttack02, place, middle.Rotation(), ShotParam(Forward(), attackDamage)).As<BulletBat>();
        // Empty if nothing was spawned or the shot is no BulletBat. The others keep their places,
        // since a place depends on the index alone.
        if (shot) StartTask(shot->SpreadBullet(spreadTime, outward));
    }
}

} // namespace game
