/*
 * Looks up the records for weapons, ability effects and named templates, and puts weapon models on
 * a body. The lookups walk their lists in order and take the first match; a miss gives null or an
 * empty template, which the caller has to expect.
 */
#include "units/player/PlayerAssets.h"

#include "data/rows/ItemRows.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(WeaponAssets, weaponType, modelDataList, aniCtrl_Lobby, aniCtrl_Lobby2, aniCtrl_Ingame, aniCtrl_Ingame2,
         rotateArm, forwadShotDepth, prefabBullet, prefabBulletMovingShot, effectShot, clipShotFX);
REGISTER(WeaponGroupAssets, _Lists);
REGISTER(AbilityEffectAssets, _List);
REGISTER(ObjectListAssets, _Lists);

std::vector<Ref<Object>> WeaponAssets::Attach(Object& holder) const {
    std::vector<Ref<Object>> models;
    for (const ModelData& data : modelDataList) {
        const Ref<Object> hand = holder.Find(data.parentName);
        // Without a bone of that name the model hangs on the holder itself.
        const Ref<Object> model = data.model.Instantiate(hand ? hand : &holder);
        model->SetLocalPosition(data.position);
        model->SetLocalRotation(data.rotate);
        // One entry per record, since PlayerBase::Arm pairs the results with modelDataList by
        // index.
        models.push_back(model);
    }
    return models;
}

const WeaponAssets* WeaponGroupAssets::Of(const Data_ItemRow& item) const {
    const std::string name = item.m_Resource + "_ingame";
    for (const Asset<WeaponAssets>& weapon : _Lists) {
        if (weapon->Name() == name) return weapon.Get();
    }
    Log::Error("weapon resource not found - " + name);
    return nullptr;
}

Template<> AbilityEffectAssets::Find(eABILITY_TYPE type, bool always) const {
    // Asking with always false also accepts entries marked always; asking with true takes only
    // those.
    const auto found =
        std::ranges::find_if(_List, [&](const Data& data) { return data.type == type && (data.always || !always); });
    return found == _List.end() ? Template<>() : found->prefabEffect;
}

Template<> ObjectListAssets::Find(std::string_view name) const {
    const auto found = std::ranges::find(_Lists, name, &Template<>::Name);
    return found == _Lists.end() ? Template<>() : *found;
}

} // namespace game
