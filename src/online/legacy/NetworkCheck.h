#pragma once

#include "app/Prelude.h"

/// Finds out whether a public web site answers. The game's own online gate is `NetworkBase::isConnect`.
namespace game::NetworkCheck {

enum class NetworkState { DisConnect, Connected, Conneting };

/// What the latest check found.
NetworkState networkState();

/// Takes up to five seconds. `cb`, which may be empty, hears whether the site answered.
Task coConnect(std::function<void(bool)> cb = {});

} // namespace game::NetworkCheck
