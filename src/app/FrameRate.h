#pragma once

#include "engine/render/Screen.h"
#include "engine/store/Store.h"

namespace game {

/// The player's choice of how many frames a second are drawn.
namespace FrameRate {

inline constexpr int kSlow = 30, kFast = 60;
inline constexpr std::string_view kKey = "targetFrameRate";

inline bool IsFast() {
    return engine::Screen::FrameLimit() > kSlow;
}

/// Takes effect at once, and is stored.
inline void Choose(int rate) {
    engine::Screen::SetFrameLimit(rate);
    engine::Store::SetInt(kKey, rate);
}

inline void Restore() {
    engine::Screen::SetFrameLimit(engine::Store::GetInt(kKey, kFast));
}

} // namespace FrameRate

} // namespace game
