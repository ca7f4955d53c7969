/*
 * Gives the marks found below its owner as a list, gathered anew on each call, so nothing is
 * cached.
 */
#include "battle/zones/MonsterSpawn.h"
#include "engine/content/Register.h"

namespace game {

/// The parent of `MonsterSpawn` marks.
class MonsterSpawnGroup final : public Component {
    COMPONENT(MonsterSpawnGroup, Component);

public:
    std::vector<Ref<MonsterSpawn>> GetList() const { return Owner().GetComponentsInChildren<MonsterSpawn>(); }
};

REGISTER(MonsterSpawnGroup);

} // namespace game
