#pragma once

#include "units/monsters/MonsterBase.h"

namespace game {

/// The nearest monster that `accepts` takes; of two equally near, the earlier in the list. May be empty.
template <class Test>
Ref<MonsterBase> NearestMonster(Vec3 from, Test accepts) {
    Ref<MonsterBase> nearest;
    float least = Math::kInfinity;
    for (const Ref<MonsterBase>& monster : MonsterBase::MonsterList()) {
        const float distance = (monster->Position() - from).SqrLength();
        if (distance >= least || !accepts(*monster)) continue;
        least = distance;
        nearest = monster;
    }
    return nearest;
}

/// The nearest monster that may be aimed at.
inline Ref<MonsterBase> NearestTarget(Vec3 from) {
    return NearestMonster(from, [](const MonsterBase& monster) { return monster.IsTargetable(); });
}

/// A roll against a chance in per cent, which succeeds once in a hundred even at 0.
inline bool RollPercent(float chance) {
    return chance >= static_cast<float>(Random::Range(0, 100));
}

} // namespace game
