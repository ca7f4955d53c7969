#pragma once

namespace game {

/// Whether the game is online. If it is not, the player is told.
bool RequireOnline();
/// The same, with the message as its own title.
bool RequireOnlineTitled();

// Message boxes that say what the player lacks.
void ShowNotEnoughCoin();
void ShowNotEnoughCash();
void ShowNotEnoughMaterial();

} // namespace game
