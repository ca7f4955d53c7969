// What the player and pets look up by name.

#include "check-content/Check.h"
#include "data/TableManager.h"
#include "units/player/PlayerAssets.h"

namespace check {

using namespace game;

CONTENT_CHECK(WeaponsAndPets) {
    const auto& weapons = *LoadAsset<WeaponGroupAssets>("Assets/Weapons");
    const auto& pets = *LoadAsset<ObjectListAssets>("Assets/Pets");
    for (const auto& item : TableManager::_DATA_ITEM()) {
        const std::string name = item.m_Resource + "_ingame";
        if (item.m_Type == eITEM_TYPE::WEAPON && !weapons.Of(item)) {
            problems.push_back(fmt::format("Assets/Weapons.xml: Data_Item names a weapon {}; list its record", name));
        }
        if (item.m_Type == eITEM_TYPE::PET && !pets.Find(name)) {
            problems.push_back(fmt::format("Assets/Pets.xml: Data_Item names a pet {}; list its template", name));
        }
    }
}

} // namespace check
