#pragma once

namespace game {

/// What is noted when the result of a run is shown: the best and last floor, the quests and the analytics.
void ReportRunEnd(bool isClear);

} // namespace game
