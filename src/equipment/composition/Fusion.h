#pragma once

#include <optional>
#include "account/CDBItem.h"
#include "account/Rewards.h"

namespace game {

/// The rules by which three items of one fusion group become one of the next grade.
namespace Fusion {

inline constexpr size_t kSources = 3;

struct Outcome {
    ItemPtr result;
    /// The enchant material that came back. Of two kinds this names the last, with the count of both.
    Reward refund;
};

/// 0 if the item cannot be composed.
int GroupOf(const CDBItem& item);
/// The items, worn ones too, of whose group there are enough; by table id.
std::vector<ItemPtr> Candidates();
/// `base`, and after it the least enchanted candidates of its group.
std::vector<ItemPtr> PicksFor(const ItemPtr& base, std::vector<ItemPtr> candidates);
/// Every three of one table id, in the candidates' order.
std::vector<ItemPtr> AddListAuto(const std::vector<ItemPtr>& candidates);

/// Consumes the sources. The result has the enchant level of the first and the slot of the first that is worn; the
/// others return their materials. Nothing, and no change, if the group has no recipe.
std::optional<Outcome> Compose(const std::vector<ItemPtr>& sources);

} // namespace Fusion

} // namespace game
