#pragma once

#include <string>

namespace game {

/// How the result and the record of a run word it.
namespace RunFigures {

std::string Floor(int floor);
/// One a line, beside the captions of the text "TXT_BATTLE_RECORD".
std::string Lines(float seconds, float level, float revives, float dealt, float taken, float healed);

} // namespace RunFigures

} // namespace game
