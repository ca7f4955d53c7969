#pragma once

#include <set>
#include <string>
#include <string_view>

namespace playtest {

/// Gathers what is wrong with the texts that a script brings to the screen: raw keys, unfilled slots, pills and cards
/// left without a text, characters that no font has, texts that do not fit or are too faint to read, and spacing that
/// the language does not write.
class Proofreader {
public:
    /// Makes "DEU", "THA" or the like the player's choice. Fails on a name that is no language.
    static void ChooseLanguage(std::string_view name);

    /// Reads every label that is shown now, whether it is scrolled into view or not.
    void Read();
    /// Fails with all that was found, if anything was.
    void Finish() const;

private:
    std::set<std::string> m_faults;
};

} // namespace playtest
