/*
 * Splits a command line into words once, in the constructor, and hands them out from the front.
 * The words keep their quotes until they are taken: Raw leaves them on, Word decodes them. The
 * other takers look at the next word through Peek, which fails at the end of the line.
 */
#include "playtest/Arguments.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace playtest {
namespace {

// The whole word must be a number: "1.5" is, "12s" is not, since reading stops before the "s".
std::optional<double> AsNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? std::optional(value) : std::nullopt;
}

} // namespace

void Fail(const std::string& problem) {
    throw std::runtime_error(problem);
}

Arguments::Arguments(std::string_view line) {
    std::string word;
    bool quoted = false;
    for (size_t i = 0; i < line.size() && (quoted || line[i] != '#'); ++i) {
        if (!quoted && std::isspace(static_cast<unsigned char>(line[i]))) {
            if (!word.empty()) m_words.push_back(std::exchange(word, {}));
            continue;
        }
        word += line[i];
        if (line[i] == '"') quoted = !quoted;
        // Inside quotes a backslash brings the next character along unexamined, so an escaped
        // quote does not end the quoted part.
        if (quoted && line[i] == '\\' && i + 1 < line.size()) word += line[++i];
    }
    if (!word.empty()) m_words.push_back(word);
}

const std::string& Arguments::Peek() const {
    if (AtEnd()) Fail("an argument is missing");
    return m_words[m_next];
}

std::string Arguments::Raw() {
    std::string word = Peek();
    ++m_next;
    return word;
}

std::string Arguments::Word() {
    const std::string word = Raw();
    // A quoted word is read as a JSON string, which also resolves its escapes.
    return word.starts_with('"') ? nlohmann::json::parse(word).get<std::string>() : word;
}

double Arguments::Number() {
    const std::string word = Raw();
    const auto number = AsNumber(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int Arguments::Integer() {
    return engine::Math::ToInt(Number());
}

double Arguments::NumberOr(double fallback) {
    // AtEnd comes first because Peek would fail there. A word that is no number stays for the next
    // taker.
    return !AtEnd() && AsNumber(Peek()) ? Number() : fallback;
}

bool Arguments::Flag(std::string_view word) {
    // Compares the word as written, so one in quotes does not match.
    if (AtEnd() || Peek() != word) return false;
    ++m_next;
    return true;
}

bool Arguments::Either(std::string_view yes, std::string_view no) {
    if (Flag(yes)) return true;
    if (!Flag(no)) Fail(fmt::format("\"{}\" or \"{}\" was expected", yes, no));
    return false;
}

std::vector<std::string> Arguments::Rest() {
    std::vector<std::string> rest;
    while (!AtEnd()) rest.push_back(Raw());
    return rest;
}

} // namespace playtest
