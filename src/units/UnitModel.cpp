/*
 * Passes a model's named effects to its unit by a direct call, and its attack event by name
 * through the unit's object.
 */
#include "units/UnitModel.h"

#include "engine/content/Register.h"
#include "units/UnitBase.h"

namespace game {

REGISTER(UnitModel, OnAnimationAttack);

void UnitModel::OnAnimationPlayAsset(const std::string& path) {
    if (const Ref<UnitBase> unit = parent.As<UnitBase>()) unit->OnAnimationPlayAsset(path);
}

void UnitModel::OnAnimationAttack() {
    if (parent) parent->Owner().Send("OnAnimationAttack");
}

} // namespace game
