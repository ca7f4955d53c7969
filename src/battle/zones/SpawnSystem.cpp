/*
 * Finds a spawn point by walking the owner's direct children in order and comparing whole names;
 * deeper descendants are not searched.
 */
#include "battle/zones/SpawnSystem.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(SpawnSystem);

Ref<Object> SpawnSystem::GetChild(std::string_view name) const {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (Owner().Child(i).Name() == name) return &Owner().Child(i);
    }
    return {};
}

} // namespace game
