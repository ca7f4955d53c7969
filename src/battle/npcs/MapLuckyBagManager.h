#pragma once

#include "app/Prelude.h"

namespace game {

class MonsterLuckyBag;
struct Data_StageRow;

/// Hides a lucky bag in a zone during the new-year event, where the player can walk to it. The bag stays until it is
/// taken or the player leaves the zone, so it can still be fetched once the fight is won.
class MapLuckyBagManager final : public Component {
    COMPONENT(MapLuckyBagManager, Component);

public:
    /// What a bag of gold holds.
    static constexpr int luckyBagGold = 500;

    static bool IsNewYearEvent();
    /// Draws whether this floor gets one. Never, once the run's bags are all placed.
    static bool IsLuckyBagAvailable();

    /// Draws, and perhaps places one of the run's bags.
    void CreateLuckyBag(Object& spawnRoot, const Data_StageRow& stageRow);
    /// Places one at a random child of `spawnRoot` that the player can walk to. False if it could not.
    bool Spawn(Object& spawnRoot, const Data_StageRow& stageRow);
    /// Removes the bag with its effect, or without.
    void Clear();
    void DestroyLuckyBac();

    /// Adds a bag's gold to the account's tally.
    void SaveTotalGold(bool isIncludeStageTotal);
    /// Adds it to the zone's own.
    void AddGoldToTotal();

private:
    Ref<MonsterLuckyBag> luckyBag;
    int total = 0;
};

} // namespace game
