// expect QUERY [/json/pointer] OP VALUE

#include <fmt/ranges.h>

#include "engine/content/Codec.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

constexpr std::string_view kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "lacks"};

/// A text that holds JSON gives that; any other stays a text.
Answer ParseLoosely(const std::string& text) {
    Answer parsed = Answer::parse(text, nullptr, false);
    return parsed.is_discarded() ? Answer(text) : parsed;
}

/// Goes into stored JSON texts too. On an array, "length" gives its length.
Answer Follow(Answer value, std::string_view pointer) {
    for (const std::string_view step : engine::SplitWords(pointer, "/")) {
        if (value.is_string()) value = ParseLoosely(value.get<std::string>());
        const Answer::json_pointer path("/" + std::string(step));
        if (value.is_array() && step == "length") {
            value = value.size();
        } else if (value.contains(path)) {
            value = Answer(value[path]);
        } else {
            Fail(fmt::format("there is no {} in {}", step, ToLine(value)));
        }
    }
    return value;
}

bool Contains(const Answer& whole, const Answer& part) {
    if (whole.is_string())
        return whole.get<std::string>().find(part.is_string() ? part.get<std::string>() : ToLine(part)) !=
               std::string::npos;
    if (whole == part) return true;
    return whole.is_structured() &&
           std::ranges::any_of(whole, [&](const Answer& element) { return Contains(element, part); });
}

bool Holds(Answer actual, std::string_view op, const Answer& expected) {
    if (op == "contains") return Contains(actual, expected);
    if (op == "lacks") return !Contains(actual, expected);
    if (actual.is_string() && !expected.is_string()) actual = ParseLoosely(actual.get<std::string>());
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    // JSON orders any two values, but a number and a null must not pass as ordered.
    if (!(actual.is_number() && expected.is_number()) && !(actual.is_string() && expected.is_string())) return false;
    if (op == "<") return actual < expected;
    if (op == "<=") return actual <= expected;
    return op == ">" ? actual > expected : actual >= expected;
}

} // namespace

COMMAND("expect") {
    const std::vector<std::string> words = args.Rest();
    const auto op = std::ranges::find_first_of(words, kOperators);
    if (op == words.begin() || words.end() - op < 2) Fail("write: expect QUERY [/json/pointer] OP VALUE");

    const bool hasPointer = (op - 1)->starts_with('/');
    Answer actual = Execute(driver, Arguments(std::vector(words.begin(), op - hasPointer)));
    // Scripts expect English. The query still runs, as it may play the game on.
    if (!driver.GetOptions().proofread.empty()) return true;
    if (hasPointer) actual = Follow(std::move(actual), *(op - 1));
    const Answer expected = ParseLoosely(fmt::format("{}", fmt::join(op + 1, words.end(), " ")));
    if (!Holds(actual, *op, expected)) Fail(fmt::format("it is {}", ToLine(actual)));
    return true;
}

} // namespace playtest
