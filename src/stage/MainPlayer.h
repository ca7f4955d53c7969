#pragma once

#include "app/Prelude.h"

namespace game {

/// The player's object, for what lies below the units: the player's unit enters itself as it comes on and leaves as it
/// goes, and the first still on is the one in play. Empty when none is.
Ref<Object> MainPlayer();
void EnterMainPlayer(Ref<Object> player);
void LeaveMainPlayer(const Object* player);

} // namespace game
