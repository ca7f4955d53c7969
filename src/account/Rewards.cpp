/*
 * Builds reward lists, grants them through `GameManager::AddItem` and announces them to the
 * screens. Granting and showing are separate calls: neither does the other.
 */
#include "account/Rewards.h"

#include "account/Grant.h"
#include "data/TableExtensions.h"

namespace game {

void AddReward(Rewards& rewards, Reward reward) {
    const auto same = std::ranges::find(rewards, reward.index, &Reward::index);
    if (same == rewards.end()) {
        rewards.push_back(reward);
    } else {
        // Adding 3 of a grant that already has 2 gives one entry of 5, at its old place in the
        // order.
        same->count = Math::SaturatingAdd(same->count, reward.count);
    }
}

// Rows are taken as they stand, so two rows of the same item stay two entries, unlike with
// `AddReward`.
Rewards RewardsOfGroup(int group) {
    Rewards rewards;
    for (const Data_RewardRow* row : TableExtensions::GetRows(TableManager::_DATA_REWARD(), group)) {
        rewards.push_back({row->m_itemId, row->m_count});
    }
    return rewards;
}

void GrantRewards(const Rewards& rewards) {
    for (const Reward& reward : rewards) GameManager::AddItem(reward.index, reward.count, false);
}

void ShowRewards(const Rewards& rewards, const std::string& title) {
    RewardsToShow().Fire(rewards, title);
}

Event<const Rewards&, const std::string&>& RewardsToShow() {
    static Event<const Rewards&, const std::string&> toShow;
    return toShow;
}

} // namespace game
