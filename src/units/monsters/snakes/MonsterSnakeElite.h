#pragma once

#include "units/monsters/snakes/SplittingSnake.h"

namespace game {

/// Dies into two of half its strength, four generations deep: 31 snakes on one health bar. They share one count of the
/// living, so a floor holds one such family at most.
class MonsterSnakeElite final : public SplittingSnake {
    COMPONENT(MonsterSnakeElite, SplittingSnake);

public:
    /// Forgets the family of a fight that was left. For each new floor.
    static void ResetTotalCount();

    /// None is gone until all are.
    bool IsExit() const override;
    void InitData() override;
    using Super::Ready;
    void Ready() override;

protected:
    void OnDeath() override;

private:
    static constexpr int kSplits = 4;

    void SplitMonster(int idx, int splitCnt);
    void SetSacle(float before, float afterValue) { Owner().SetLocalScale(Vec3::One * (before * afterValue)); }

    /// The generations still to come.
    int m_splitCnt = kSplits;
};

} // namespace game
