#pragma once

#include <vector>

namespace game {

enum class eABILITY_TYPE;
struct Data_AbilityRow;

using AbilityRows = std::vector<const Data_AbilityRow*>;

/// Draws `count` different candidates by their weights, or as many as can be drawn. A weight counts as at least
/// `leastWeight`; with 0, a candidate of no weight is never drawn.
AbilityRows DrawAbilities(const AbilityRows& candidates, size_t count, int leastWeight = 0);

/// What a level-up may offer now.
AbilityRows LevelUpCandidates();

eABILITY_TYPE TypeOf(const Data_AbilityRow& row);

} // namespace game
