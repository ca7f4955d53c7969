/*
 * Keeps the player's language and looks texts up in it. The choice lives in one shared Choice, is
 * loaded from the store on first use, and is chosen from the device's locale if none is stored.
 * Each lookup goes through kLanguages, whose entry gives the name, locale and text column of a
 * language.
 */
#include "data/text/KroString.h"

#include "data/TableManager.h"
#include "engine/core/State.h"
#include "engine/platform/Device.h"
#include "engine/render/paint/Font.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Label.h"

namespace game::KroString {
namespace {

using namespace engine;
using Row = String_SystemRow;

struct Language {
    std::string_view name;
    std::string_view locale;
    std::string Row::* column;
};

/// In the order of `eLocalize`.
constexpr Language kLanguages[SuppotedLanguageCount] = {
    {"ENG", "en", &Row::m_Eng}, {"KOR", "ko", &Row::m_Kor},    {"JPN", "ja", &Row::m_Jpn},
    {"FRA", "fr", &Row::m_Fra}, {"DEU", "de", &Row::m_Deu},    {"ESP", "es", &Row::m_Esp},
    {"PRT", "pt", &Row::m_Prt}, {"CHN", "zh_CN", &Row::m_Chn}, {"TWN", "zh_TW", &Row::m_Twn},
    {"RUS", "ru", &Row::m_Rus}, {"THA", "th", &Row::m_Tha},    {"TUR", "tr", &Row::m_Tur},
    {"IDN", "id", &Row::m_Idn}};

struct Choice {
    eLocalize m_Localize = eLocalize::INIT;
    Event<eLocalize> changed;
};

// Guards the table against values outside it, so -1 or 13 gives the Korean entry.
const Language& Describe(eLocalize language) {
    const int index = static_cast<int>(language);
    return kLanguages[index >= 0 && index < SuppotedLanguageCount ? index : static_cast<int>(eLocalize::KOR)];
}

/// "fr_FR", "pt-BR" or "zh_TW": the language, and for Chinese the region, which tells the script. English for any
/// language the game has no texts in.
eLocalize ChooseFor(std::string_view locale) {
    const size_t cut = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, cut);
    if (language == "zh") {
        const std::string_view region = cut == std::string_view::npos ? "" : locale.substr(cut + 1);
        // A bare "zh" has an empty region and so gives CHN.
        return region == "TW" || region == "HK" || region == "MO" ? eLocalize::TWN : eLocalize::CHN;
    }
    for (int index = 0; index < SuppotedLanguageCount; ++index) {
        if (kLanguages[index].locale == language) return static_cast<eLocalize>(index);
    }
    return eLocalize::ENG;
}

void Keep(eLocalize language) {
    State<Choice>().m_Localize = language;
    Store::SetInt(KEY, static_cast<int>(language));
}

} // namespace

eLocalize _Localize() {
    eLocalize& current = State<Choice>().m_Localize;
    // INIT means the store has not been asked yet, UNKNOWN that it holds no choice. Keep writes to
    // the variable that current refers to, so the return sees the new value.
    if (current == eLocalize::INIT)
        current = static_cast<eLocalize>(Store::GetInt(KEY, static_cast<int>(eLocalize::UNKNOWN)));
    if (current == eLocalize::UNKNOWN) Keep(ChooseFor(Device::Current().language));
    return current;
}

void SetLocalize(eLocalize language) {
    // The order matters: ApplyLanguage reads the kept choice, and listeners of the event should
    // find fonts and labels already switched.
    Keep(language);
    ApplyLanguage();
    _EventChangeLocalize().Fire(language);
}

Event<eLocalize>& _EventChangeLocalize() {
    return State<Choice>().changed;
}

std::string_view NameOf(eLocalize language) {
    return Describe(language).name;
}

std::string To(std::string_view key) {
    const Row* row = TableManager::_STRING_SYSTEM().GetRow(key);
    // Only a missing row yields the key; an empty column yields an empty text.
    return row ? row->*Describe(_Localize()).column : std::string(key);
}

void ApplyLanguage() {
    Fonts::SetLanguage(std::string(Describe(_Localize()).locale));
    Label::SetTranslator(To);
}

} // namespace game::KroString
