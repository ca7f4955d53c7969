#pragma once

#include "engine/store/Store.h"

namespace game {

/// Whether the player has agreed to what the game stores: a mark of the device, which the title asks for before
/// anything else and a switch of accounts keeps.
namespace Consent {

inline constexpr std::string_view KEY = "GDPR_AGREE";

inline bool IsAgreed() {
    return engine::Store::GetInt(KEY) != 0;
}

inline void Agree() {
    engine::Store::SetInt(KEY, 1);
}

} // namespace Consent

} // namespace game
