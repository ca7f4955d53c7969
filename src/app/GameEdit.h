#pragma once

#include "app/Prelude.h"

namespace game {

/// Switches for debugging. The game itself sets none of them.
struct GameEdit {
    static GameEdit& Get() { return State<GameEdit>(); }

    /// The player takes no damage.
    bool isInvincibility = false;
    /// Monsters take no damage.
    bool isInvincibilityMonster = false;
    /// The player does not begin to fire.
    bool isStopAttack = false;
};

} // namespace game
