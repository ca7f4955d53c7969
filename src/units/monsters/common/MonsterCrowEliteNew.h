#pragma once

#include <span>
#include "units/monsters/MonsterShooter.h"

namespace game {

/// Lays beams across the floor, in the pattern that its graph has chosen.
class MonsterCrowEliteNew : public MonsterShooter {
    COMPONENT(MonsterCrowEliteNew, MonsterShooter);

public:
    /// How many patterns there are to choose from.
    static constexpr int kBeamPatterns = 3;

    void OnAnimationAttack01() override;

    /// 0: beams that cross ahead; 1: a fan; 2: a comb. Any other gives only the middle beam.
    int patternIdx = 0;

private:
    /// A beam beside the middle one: how far to the right it starts, and by how many degrees it is turned.
    struct SideBeam {
        float offset, turn;
    };

    static constexpr SideBeam kCrossing[] = {{20, -30}, {-20, 30}, {40, -50}, {-40, 50}};
    static constexpr SideBeam kFan[] = {{0, 60}, {0, -60}, {0, 40}, {0, -40}, {0, 20}, {0, -20}};
    static constexpr SideBeam kComb[] = {{30, 0}, {-30, 0}, {15, 0}, {-15, 0}};

    void CreateBullet(int nIndex);
    void LayBeams(const Template<BaseBullet>& prefab, std::span<const SideBeam> beams);
    void LayBeam(const Template<BaseBullet>& prefab, SideBeam beam);

    Template<BaseBullet> templateAttack02;
};

} // namespace game
