/*
 * Turns the figures of a run into text: the floor with at least two digits, and the record as six
 * lines.
 */
#include "common/RunFigures.h"

#include "data/text/STR.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace game {

std::string RunFigures::Floor(int floor) {
    return engine::Replace(STR::TXT_STAGE_RESULT_FLOOR(), "[#VALUE]", engine::ToText(floor, "D2"));
}

std::string RunFigures::Lines(float seconds, float level, float revives, float dealt, float taken, float healed) {
    // Parts of a second are cut off: 3725.9 becomes 3725, written as 01:02:05.
    const int whole = static_cast<int>(seconds);
    return engine::Format("{0:D2}:{1:D2}:{2:D2}\n{3:F0}\n{4:F0}\n{5:F0}\n{6:F0}\n{7:F0}", whole / 3600, whole / 60 % 60,
                          whole % 60, level, revives, dealt, taken, healed);
}

} // namespace game
