#pragma once

#include "app/Prelude.h"

namespace game {

/// Its children are the places where a zone's monsters appear. Wave rows name them.
class SpawnSystem final : public Component {
    COMPONENT(SpawnSystem, Component);

public:
    /// The first child of that name, if there is one.
    Ref<Object> GetChild(std::string_view name) const;
};

/// Marks a monster's place for whoever lays out a map. A run goes by the wave tables alone.
class MonsterSpawn final : public Component {
    COMPONENT(MonsterSpawn, Component);

public:
    Template<> templateMonster;
    std::string tableKey;
    bool isBoss = false;
};

/// The parent of such marks.
class MonsterSpawnGroup final : public Component {
    COMPONENT(MonsterSpawnGroup, Component);

public:
    std::vector<Ref<MonsterSpawn>> GetList() const { return Owner().GetComponentsInChildren<MonsterSpawn>(); }
};

/// Templates that belong together, for whoever lays out a map.
class SpawnObjectAssets final : public AssetRecord {
    REFLECT(SpawnObjectAssets, AssetRecord);

public:
    std::vector<Template<>> _Lists;
};

/// Notes which of those a zone was laid out for.
class MapSpawnGroup final : public Component {
    COMPONENT(MapSpawnGroup, Component);

public:
    Asset<SpawnObjectAssets> spawnObject;
};

} // namespace game
