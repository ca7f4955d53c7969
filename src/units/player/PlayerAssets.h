#pragma once

#include "app/Prelude.h"
#include "data/TableEnums.h"

// The records that describe weapons and the look of abilities.

namespace engine {
struct AnimatorController;
class AudioClip;
} // namespace engine

namespace game {

struct Data_ItemRow;

enum class eWEAPON_TYPE { NORMAL = 0, DOUBLE_UZI = 2, SHOT_GUN = 4 };

/// How one family of weapons is held, and what it fires.
class WeaponAssets final : public AssetRecord {
    REFLECT(WeaponAssets, AssetRecord);

public:
    /// The costume that has animations of its own.
    static constexpr int kFloatingCostume = 100003;

    struct ModelData {
        Template<> model;
        /// The bone that holds it.
        std::string parentName;
        Vec3 position;
        Quat rotate;
        /// The name of its muzzle.
        std::string shot_point = "shot_point";
        FIELDS(model, parentName, position, rotate, shot_point)
    };

    /// Puts the models into the hands of `holder`, and returns them in the order of `modelDataList`.
    std::vector<Ref<Object>> Attach(Object& holder) const;

    eWEAPON_TYPE weaponType = eWEAPON_TYPE::NORMAL;
    std::vector<ModelData> modelDataList;
    /// The second of each pair is for `kFloatingCostume`.
    Asset<AnimatorController> aniCtrl_Lobby, aniCtrl_Lobby2, aniCtrl_Ingame, aniCtrl_Ingame2;
    /// Each arm aims by itself, at the two nearest monsters.
    bool rotateArm = false;
    /// The gap between shots that fly side by side.
    float forwadShotDepth = 2.5f;
    Template<> prefabBullet, prefabBulletMovingShot, effectShot;
    /// Its name is the key that is played.
    Asset<AudioClip> clipShotFX;
};

class WeaponGroupAssets final : public AssetRecord {
    REFLECT(WeaponGroupAssets, AssetRecord);

public:
    /// The record named after the item's resource, with "_ingame". Null, and logged, if there is none.
    const WeaponAssets* Of(const Data_ItemRow& item) const;

    std::vector<Asset<WeaponAssets>> _Lists;
};

/// What abilities put around the player.
class AbilityEffectAssets final : public AssetRecord {
    REFLECT(AbilityEffectAssets, AssetRecord);

public:
    struct Data {
        eABILITY_TYPE type{};
        Template<> prefabEffect;
        /// It is there for as long as the ability is learned. Only for the balls and the shield.
        bool always = false;
        FIELDS(type, prefabEffect, always)
    };

    /// Empty if there is no such entry.
    Template<> Find(eABILITY_TYPE type, bool always) const;

    std::vector<Data> _List;
};

/// Templates among which one is chosen by name.
class ObjectListAssets final : public AssetRecord {
    REFLECT(ObjectListAssets, AssetRecord);

public:
    /// Empty if there is none of that name.
    Template<> Find(std::string_view name) const;

    std::vector<Template<>> _Lists;
};

} // namespace game
