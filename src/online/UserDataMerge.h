#pragma once

#include "engine/json/Json.h"

namespace game {

/// Brings the backend's copies of the player's records into the store. The device wins: what it lacks is taken, and
/// what it has differently is queued for upload. `data` maps each entry's name to an object with a "Value". An entry
/// that cannot be read is logged and skipped.
void MergeUserData(const engine::Json& data);

} // namespace game
