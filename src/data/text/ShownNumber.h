#pragma once

#include <string>
#include <string_view>

#include "data/text/KroString.h"
#include "engine/text/Format.h"

namespace game::KroString {

/// A number as `engine::ToText` writes it ("1,234.5"), with the decimal mark and the thousands mark of `language`:
/// "1.234,5" in German, "1 234,5" in French. Only for what the player reads: saves, tables and logs keep the point.
std::string LocalNumber(std::string_view written, eLocalize language);

/// `engine::ToText(value, style)` in the current language, for a label.
std::string ShownNumber(engine::FormatArg value, std::string_view style = {});

} // namespace game::KroString
