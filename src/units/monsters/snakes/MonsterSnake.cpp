/*
 * Splits a dying snake once: OnDeath makes two children, gives them stats, and sends them hopping
 * with m_split lowered, so that their own deaths take the plain path.
 */
#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "units/UnitEvents.h"
#include "units/monsters/snakes/SplittingSnake.h"

namespace game {

/// Dies into two weaker snakes, which split no further.
class MonsterSnake final : public SplittingSnake {
    COMPONENT(MonsterSnake, SplittingSnake);

public:
    void InitData() override {
        Super::InitData();
        m_split = true;
    }
    // With the flag down beforehand, OnDeath makes no children and leaves dropExp alone.
    void JustKilled() override {
        m_split = false;
        Super::JustKilled();
    }

protected:
    void OnDeath() override;
    void OnLanded() override { UnitEvents::Get().monsterShown.Fire(this); }

private:
    /// On the table's values, whatever the parent had.
    static constexpr float kChildFactor = -0.3f;

    void SplitMonster(int idx) {
        m_split = false;
        Hop(idx);
    }

    bool m_split = true;
};

REGISTER(MonsterSnake);

void MonsterSnake::OnDeath() {
    for (int idx = 0; m_split && idx < 2; ++idx) {
        const Ref<MonsterSnake> child = MakeChild().As<MonsterSnake>();
        if (!child) continue;
        child->SetData(mRow->m_UniqueIndex, kChildFactor, kChildFactor);
        child->SplitMonster(idx);
    }
    // After the loop, since MakeChild gives each child half of this value: of 10, each gets 5 and
    // the parent drops none.
    if (m_split) dropExp = 0;
    Super::OnDeath();
}

} // namespace game
