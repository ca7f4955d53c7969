#pragma once

#include "app/Prelude.h"

namespace game {

class MonsterBase;

/// What units tell the battle's screens as it happens, so that they show it. The screens listen while they exist, and
/// what nobody hears shows nowhere. Positions are world positions.
struct UnitEvents {
    /// Damage to a monster: where, how much, whether critical, and its zone unit number (0 for none).
    Event<Vec3, int, bool, int> monsterDamaged;
    /// A shot that takes a monster's whole health.
    Event<Vec3> headShot;
    /// Damage taken by the player, and health it healed: where, and how much.
    Event<Vec3, int> playerDamaged, playerHealed;
    /// A hit that the player dodged, and a shot that it fired on the move.
    Event<Vec3> playerMissed, movingShot;
    /// A monster has come into play, and may be given a bar that follows it.
    Event<Ref<MonsterBase>> monsterShown;
    /// A family of splitting monsters shares one wide bar: its whole health, and those who join it and leave it.
    Event<int> familyHp;
    Event<Ref<MonsterBase>> familyJoined, familyLeft;

    /// Those of the present engine.
    static UnitEvents& Get();
};

} // namespace game
