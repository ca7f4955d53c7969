#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Ends the script with `{"error": problem}`.
[[noreturn]] void Fail(const std::string& problem);

/// The words of a command, taken from the front. Double quotes hold a word together, and "#" outside them begins a
/// comment. Taking a word that is missing, or of the wrong kind, fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool AtEnd() const { return m_next == m_words.size(); }
    const std::string& Peek() const;

    /// As it was written, with its quotes.
    std::string Raw();
    /// Without its quotes.
    std::string Word();
    double Number();
    int Integer();
    /// For a number that may be left out: takes the next word only if it is one.
    double NumberOr(double fallback);
    /// Takes the next word if it is this one.
    bool Flag(std::string_view word);
    /// Takes one of two words; true for the first.
    bool Either(std::string_view yes, std::string_view no);
    /// All that are left, as they were written.
    std::vector<std::string> Rest();

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

} // namespace playtest
