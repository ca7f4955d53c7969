#pragma once

#include "app/Prelude.h"

namespace game {

/// Marks a monster's place for whoever lays out a map. A run goes by the wave tables alone.
class MonsterSpawn final : public Component {
    COMPONENT(MonsterSpawn, Component);

public:
    Template<> templateMonster;
    std::string tableKey;
    bool isBoss = false;
};

} // namespace game
