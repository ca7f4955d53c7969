/*
 * Lets units drop loot through their own Loot interface, by passing each call on unchanged to the
 * static calls of IngameDropManager.
 */
#include "battle/drops/IngameDropManager.h"
#include "units/Loot.h"

namespace game {
namespace {

/// The units' face of the battle's drops.
class GroundLoot final : public Loot {
public:
    void DropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) override {
        IngameDropManager::DropGold(pos, dropCnt, stageIdx, coin, isBoss);
    }
    void DropLuckyBagGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) override {
        IngameDropManager::DropLuckyBagGold(pos, dropCnt, stageIdx, coin, isBoss);
    }
    void DropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int healValue) override {
        IngameDropManager::DropHealCristal(pos, dropCnt, offset, checkNav, healValue);
    }
    bool DropItem(Vec3 pos, int tableIndex) override { return IngameDropManager::DropItem(pos, tableIndex); }
};

// Initialising this constant installs the loot at start-up, with no call from elsewhere. The
// object is a local static, so the reference given to Loot::Set stays valid after the lambda
// returns.
const bool kSet = [] {
    static GroundLoot loot;
    Loot::Set(loot);
    return true;
}();

} // namespace
} // namespace game
