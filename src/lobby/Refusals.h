#pragma once

namespace game {

/// Whether the game is online. If it is not, the player is told.
bool RequireOnline();

// Message boxes that say what the player lacks.
void ShowNotEnoughCoin();
void ShowNotEnoughCash();
void ShowNotEnoughMaterial();

} // namespace game
