#include "units/monsters/snakes/MonsterSnakeElite.h"

#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "units/UnitEvents.h"

namespace game {
namespace {

constexpr float kChildScale = 0.7f;

struct Family {
    /// Those not yet dead, the unborn included.
    int m_snakeTotalCount = 0;
};

int& TotalCount() {
    return State<Family>().m_snakeTotalCount;
}

/// A snake and all that come of it.
int FamilySize(int splits) {
    return (2 << splits) - 1;
}

} // namespace

REGISTER(MonsterSnakeElite);

void MonsterSnakeElite::ResetTotalCount() {
    TotalCount() = 0;
}

bool MonsterSnakeElite::IsExit() const {
    return Super::IsExit() && TotalCount() == 0;
}

void MonsterSnakeElite::InitData() {
    Super::InitData();
    m_splitCnt = kSplits;
    Owner().SetLocalScale(Vec3::One);
}

void MonsterSnakeElite::Ready() {
    Super::Ready();
    if (TotalCount() != 0) return;
    TotalCount() = FamilySize(kSplits);
    // Each generation has the first one's health between them.
    UnitEvents::Get().familyHp.Fire(MaxHp() * (kSplits + 1));
}

void MonsterSnakeElite::OnDeath() {
    UnitEvents::Get().familyLeft.Fire(this);
    int gone = 1;
    for (int idx = 0; m_splitCnt > 0 && idx < 2; ++idx) {
        const Ref<MonsterSnakeElite> child = MakeChild().As<MonsterSnakeElite>();
        if (!child) {
            gone += FamilySize(m_splitCnt - 1);
            continue;
        }
        // One without health could never die, and the floor would never end.
        child->SetDataForce(mRow->m_UniqueIndex, std::max(1, MaxHp() / 2), attackDamage / 2);
        child->SetSacle(Owner().LocalScale().x, kChildScale);
        child->SplitMonster(idx, m_splitCnt - 1);
        UnitEvents::Get().familyJoined.Fire(child);
    }
    TotalCount() = std::max(0, TotalCount() - gone);
    if (m_splitCnt > 0) dropExp = 0;
    Super::OnDeath();
}

void MonsterSnakeElite::SplitMonster(int idx, int splitCnt) {
    m_splitCnt = splitCnt;
    Hop(idx);
}

} // namespace game
