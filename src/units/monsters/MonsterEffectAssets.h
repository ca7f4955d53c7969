#pragma once

#include "app/Prelude.h"

namespace game {

/// The effects that monsters of a kind share.
class MonsterEffectAssets final : public AssetRecord {
    REFLECT(MonsterEffectAssets, AssetRecord);

public:
    struct EffectData {
        Template<> prefab;
        /// The monster's child that it plays at.
        std::string parent;
        bool isFollow = false;
        FIELDS(prefab, parent, isFollow)
    };

    /// Played by a clip's `oape` event with that number.
    struct EffectDataAni : EffectData {
        int animationEventId = 0;
        FIELDS(prefab, parent, isFollow, animationEventId)
    };

    /// As it dies, and as its body begins to dissolve. Both play where it stands.
    EffectData death, death_diss;
    /// While it walks, and when a status or a hazard hurts it.
    EffectData move, giveDamage;
    std::vector<EffectDataAni> oapeLists;
};

} // namespace game
