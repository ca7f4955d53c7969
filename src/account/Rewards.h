#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"

namespace game {

/// So many of one grant.
struct Reward {
    int index = 0; ///< a key of Data_TotalIndex
    int count = 0;

    friend bool operator==(Reward, Reward) = default;
};

/// Rewards in the order in which they are granted and shown.
using Rewards = std::vector<Reward>;

/// Adds to the entry of the same grant, or appends one.
void AddReward(Rewards& rewards, Reward reward);
/// The rows of a group of Data_Reward.
Rewards RewardsOfGroup(int group);

void GrantRewards(const Rewards& rewards);
/// Raises `RewardsToShow`: the reward popup shows them, if the scene has one. An empty title gives the popup's own.
void ShowRewards(const Rewards& rewards, const std::string& title = {});
/// Raised by `ShowRewards`, for the screens, with the rewards and the title.
Event<const Rewards&, const std::string&>& RewardsToShow();

} // namespace game
