#include "units/monsters/MonsterBase.h"

#include "engine/content/Register.h"

namespace game {
namespace {

struct Monsters {
    std::vector<Ref<MonsterBase>> monsterList;
};

} // namespace

REGISTER(MonsterBase);

const std::vector<Ref<MonsterBase>>& MonsterBase::MonsterList() {
    return State<Monsters>().monsterList;
}

void MonsterBase::OnActivated() {
    State<Monsters>().monsterList.emplace_back(this);
}

void MonsterBase::OnDeactivated() {
    std::erase(State<Monsters>().monsterList, this);
}

} // namespace game
