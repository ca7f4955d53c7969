/*
 * Registers the fields that PetBase reads from a pet's model.
 */
#include "units/pets/PetData.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(PetData, templateAttack01, templateAttack02, strSound, tsmAtk, mind);

} // namespace game
