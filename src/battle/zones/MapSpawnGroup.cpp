#include "app/Prelude.h"
#include "engine/content/Register.h"

namespace game {

/// Templates that belong together, for whoever lays out a map.
class SpawnObjectAssets final : public AssetRecord {
    REFLECT(SpawnObjectAssets, AssetRecord);

public:
    std::vector<Template<>> _Lists;
};

/// Notes which of those templates a zone was laid out for.
class MapSpawnGroup final : public Component {
    COMPONENT(MapSpawnGroup, Component);

public:
    Asset<SpawnObjectAssets> spawnObject;
};

REGISTER(SpawnObjectAssets, _Lists);
REGISTER(MapSpawnGroup, spawnObject);

} // namespace game
