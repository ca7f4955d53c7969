#pragma once

#include <string_view>

#include "data/text/KroString.h"

namespace game::KroString {

/// What is wrong with the spaces of `text` as a player of `language` reads it, or empty. French puts a no-break space
/// before ":", ";", "!" and "?", and the other languages put no space before a colon; every language puts a space
/// between a word or a number and the "(" after it, except those written without spaces. Colour tags are not read, so
/// a label's text can be given as it is.
std::string_view SpacingFault(eLocalize language, std::string_view text);

} // namespace game::KroString
