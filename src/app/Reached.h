#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/Prelude.h"

/// What play has set off since the engine started: the quest triggers fired, the sounds played and the analytics
/// events sent. The game only adds to it; the playtest tool reads it to find what no scenario reaches.
namespace game::Reached {

enum class Kind { QuestTrigger, Sound, Analytics };

/// Costs one set lookup, and an insertion the first time a name comes.
void Mark(Kind kind, std::string_view name);
const std::set<std::string, std::less<>>& Marked(Kind kind);

} // namespace game::Reached
