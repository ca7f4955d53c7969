#pragma once

#include "app/Prelude.h"

namespace game {

struct Data_ChapterRow;

/// What the lobby's start buttons do: begins the chapter at its first floor, or at a checkpoint. If the energy is short
/// it offers more, and begins once there is enough. `isCount` says whether the attempt is counted.
void StartRun(const Data_ChapterRow& chapter, bool isCount, int floor = 0);

} // namespace game
