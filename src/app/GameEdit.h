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

    // Read by nothing: a run's first zone, a tutorial taken as done, hard mode, shots without damage, and no
    // level-up popup.
    int startZone = 0;
    bool isTutorialClear = false;
    bool isHardMode = false;
    bool isAttackZero = false;
    bool isDisableLevelPopop = false;
};

} // namespace game
