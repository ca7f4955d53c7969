#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// The base of the snakes that die into two. A child hops aside first, and until it has landed is neither alive nor
/// gone.
class SplittingSnake : public MonsterShooter {
    COMPONENT(SplittingSnake, MonsterShooter);

public:
    bool IsAlive() const override { return Super::IsAlive() && !m_spliting; }
    bool IsExit() const override { return !m_spliting; }
    bool IsInPlay() const override { return Super::IsInPlay() || m_spliting; }
    void InitData() override;

protected:
    /// An active snake of its own kind in its place, with half its experience and no stats yet. Empty outside a zone.
    Ref<SplittingSnake> MakeChild();
    /// To the left for 0, to the right for 1.
    void Hop(int idx);
    /// The hop is over, and it has been readied.
    virtual void OnLanded() {}

private:
    Task coSplit(int idx);

    bool m_spliting = false;
    Task m_splitTask;
};

} // namespace game
