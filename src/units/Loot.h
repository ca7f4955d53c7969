#pragma once

#include "app/Face.h"
#include "app/Prelude.h"

namespace game {

/// What units leave on the ground for the player. The battle's drops fill it in, so that units know them by this face
/// alone; without them, nothing falls. Each falls on the ground below the point it is given.
class Loot : public Face<Loot> {
public:
    virtual ~Loot() = default;

    /// Where heal crystals rise from the ground.
    static constexpr Vec3 kHealCrystalOffset = {0, 2, 0};

    /// `dropCnt` pieces that share `coin`, without the remainder.
    virtual void DropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) {}
    virtual void DropLuckyBagGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) {}
    /// These fly as soon as they have landed.
    virtual void DropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int healValue) {}
    /// Somewhere near `pos`. False if the item has no drop to show it.
    virtual bool DropItem(Vec3 pos, int tableIndex) { return false; }
};

} // namespace game
