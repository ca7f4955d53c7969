#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The current language, and the texts in it.
namespace game::KroString {

/// The key of the language, which the device alone keeps.
inline constexpr std::string_view KEY = "LOCALIZE_STRING";

enum class eLocalize { INIT = -99, UNKNOWN = -1, ENG, KOR, JPN, FRA, DEU, ESP, PRT, CHN, TWN, RUS, THA, TUR, IDN };

inline constexpr int SuppotedLanguageCount = 13;

/// The stored choice. Without one it chooses by the device's language, and stores that.
eLocalize _Localize();
/// Stores it, renews every label that has a key, and fires the event, also if nothing changed.
void SetLocalize(eLocalize language);
engine::Event<eLocalize>& _EventChangeLocalize();
/// "ENG", "KOR" and so on, as text keys spell them. A value that is no language reads as Korean.
std::string_view NameOf(eLocalize language);

/// The key itself if the table lacks it.
std::string To(std::string_view key);

/// Has labels and fonts follow the current language. The game's start calls it.
void ApplyLanguage();

} // namespace game::KroString
