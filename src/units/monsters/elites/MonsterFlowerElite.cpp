/*
 * Spreads the flower's volleys over two attack events, each with its own prefabs and shot point. A
 * graph node stores the pattern, count, radius and time beforehand, and both events read the same
 * pattern number. Fans and rings come from a shared helper, while the wreath belongs to the first
 * event alone, so under pattern 3 the second fires nothing. Without a target there are no shots,
 * but the MonsterBase handlers still run.
 */
#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"
#include "units/monsters/elites/PatternAction.h"
#include "units/projectiles/monsters/BulletFlower.h"

namespace game {

/// Fires fans of three (pattern 1), rings of twelve (2), or gathers a wreath of shots and throws it whole (3).
class MonsterFlowerElite final : public MonsterShooter {
    COMPONENT(MonsterFlowerElite, MonsterShooter);

public:
    void SetPatternParameters(int pattern, int bulletCount, float circleRadius, float seconds) {
        patternIndex = pattern;
        pattern_3_count = bulletCount;
        pattern_3_radius = circleRadius;
        gatherTime = seconds;
    }
    /// Nothing pushes it.
    float Weight() const override { return 0; }

    void OnAnimationAttack01() override {
        ShootPattern(templateAttack01, templateAttackSp01, *m_shotPoint01);
        // ShootPattern has no branch for the wreath, so the two calls never both fire.
        if (patternIndex == kWreath) GatherWreath();
        MonsterBase::OnAnimationAttack01();
    }
    void OnAnimationAttack02() override {
        ShootPattern(templateAttack02, templateAttackSp02, *ShotPointOf(templateAttack02));
        MonsterBase::OnAnimationAttack02();
    }

private:
    // The numbers that the graph node passes in. `patternIndex` starts at 0, which matches none of
    // them, so the flower holds its fire until a node has set it.
    enum Pattern { kFan = 1, kRing, kWreath };
    static constexpr std::array<float, 3> shot_rot{-30, 0, 30};
    static constexpr int PATTERN_2_COUNT = 12;

    void ShootPattern(const Template<BaseBullet>& fanShot, const Template<BaseBullet>& ringShot, const Object& from);
    void GatherWreath();

    /// The third and fourth only name shot points: the wreath's middle, and where every other shot of it starts.
    Template<BaseBullet> templateAttack02, templateAttack03, templateAttack04;
    // Serves both the first attack's rings and the wreath, and the wreath calls a method of
    // BulletFlower on its shots.
    Template<BulletFlower> templateAttackSp01;
    Template<BaseBullet> templateAttackSp02;
    int patternIndex = 0;
    int pattern_3_count = 36;
    float pattern_3_radius = 6, gatherTime = 1;
};

class ActionFlowerPattern final : public PatternAction<MonsterFlowerElite> {
    REFLECT(ActionFlowerPattern, TreeAction);

    void Apply(MonsterFlowerElite& flower) const override {
        flower.SetPatternParameters(patternNumber, bulletCount, radius, gatherTime);
    }

    int patternNumber = 1, bulletCount = 0;
    float radius = 0, gatherTime = 0;
};

REGISTER(MonsterFlowerElite, templateAttack02, templateAttack03, templateAttack04, templateAttackSp01,
         templateAttackSp02);
REGISTER(ActionFlowerPattern, patternNumber, bulletCount, radius, gatherTime);

void MonsterFlowerElite::ShootPattern(const Template<BaseBullet>& fanShot, const Template<BaseBullet>& ringShot,
                                      const Object& from) {
    if (!Target()) return;
    const Vec3 aim = (Target()->Position() - from.Position()).Normalized().WithY(0);
    if (patternIndex == kFan) {
        for (const float angle : shot_rot) Shoot(fanShot, from, Turned(aim, angle));
    }
    // The pattern test is part of the loop's condition, so other patterns leave at once. 360 / 12
    // gives steps of 30 degrees: 0, 30 and so on to 330, with the first shot on the aim.
    for (int i = 0; patternIndex == kRing && i < PATTERN_2_COUNT; ++i) {
        Shoot(ringShot, from, Turned(aim, 360.0f / PATTERN_2_COUNT * i));
    }
}

void MonsterFlowerElite::GatherWreath() {
    if (!Target()) return;
    const Vec3 middle = ShotPointOf(templateAttack03)->Position();
    // Taken once for the whole wreath, so its shots share one direction even though they start
    // from two points.
    const Vec3 aim = (Target()->Position() - middle).Normalized().WithY(0);
    // Even shots start at the first of these and odd ones at the second, by the remainder of the
    // index.
    const std::array sources{ShotPointOf(templateAttack04), m_shotPoint01};
    for (int i = 0; i < pattern_3_count; ++i) {
        // This is not where the shot starts: the place is handed to the shot's task, along with
        // the time for gathering.
        const Vec3 place = middle + RingDirection(i, pattern_3_count) * pattern_3_radius;
        const auto shot = Shoot(templateAttackSp01, *sources[i % sources.size()], aim).As<BulletFlower>();
        if (shot) StartTask(shot->coGatherToCenterAndShot(gatherTime, place));
    }
}

} // namespace game
