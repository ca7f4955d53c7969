#pragma once

#include "account/CDBItem.h"

namespace game {

using EquipChoices = std::vector<std::pair<eITEM_SLOT, ItemPtr>>;

/// For each slot but the costume's, the best spare item if it beats what is worn. Of equals the earlier in the
/// inventory wins. What a choice takes off is not considered for another slot until the next call.
EquipChoices ChooseBestEquipment();

} // namespace game
