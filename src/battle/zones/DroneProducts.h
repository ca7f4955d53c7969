#pragma once

#include <vector>

namespace game {

/// The keys of the two products that the drone offers from a group of Data_Drone_StageShop; they may be the same. None
/// if the group has nothing that the player could use.
std::vector<int> DrawDroneProducts(int group);

} // namespace game
