#pragma once

#include "app/Prelude.h"
#include "engine/math/Area.h"
#include "engine/text/Format.h"
#include "engine/time/Span.h"

namespace engine {
class Rect;
}

namespace game {

struct Data_BattleRow;

/// Small things that the whole game shares.
namespace GlobalUtil {

/// Of scaled game time.
constexpr Wait WaitForSeconds(float seconds) {
    return Wait::Seconds(seconds);
}
constexpr Wait WaitForSecondsRealTime(float seconds) {
    return Wait::RealSeconds(seconds);
}
inline constexpr Wait waitEndOfFrame = Wait::EndOfFrame();

inline std::string GetString(int value) {
    return ToText(value);
}
inline std::string GetString(float value) {
    return ToText(value);
}
std::string StringAppend(const std::vector<std::string>& texts);

/// The one row of the battle's tuning table.
const Data_BattleRow* RowBattle();

/// Pulls a list's content back to its start in every frame, until it stays there.
Task ScrollReset(Ref<Rect> content);
/// Puts `child` at the origin of `parent`, unscaled and unturned.
void SetParent(Object& child, Ref<Object> parent);

/// Hours, minutes and seconds; from one day on, days, hours and minutes.
std::string GetTime(Span span);
/// The icon that stands for a random item of a type; empty if the type has none.
std::string GetPathRanDomItem(int itemType);
/// In the currency of the current language.
std::string GetPrice(float price);
/// A text that is no number comes back as it is.
std::string GetPrice(const std::string& price);

/// Logs, and returns, a rectangle that is always empty. `Input::SafeArea` has the real one.
Area SafeArea();

} // namespace GlobalUtil

namespace SB {

/// The texts of all the parts, joined.
template <class... Parts>
std::string Str(const Parts&... parts) {
    return (std::string() + ... + ToText(parts));
}

template <class... Parts>
std::string FormatStr(std::string_view pattern, const Parts&... parts) {
    return Format(pattern, parts...);
}

} // namespace SB
} // namespace game
