#include "engine/content/Codec.h"

#include <charconv>

#include <fmt/ranges.h>

#include "engine/text/Text.h"

namespace engine {
namespace {

template <class Number, class... Base>
bool TryParse(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
Number ParseNumber(std::string_view text, Loader& loader) {
    Number value{};
    if (!TryParse(text, value))
        loader.Fail(fmt::format("\"{}\" is not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    return value;
}

/// One number stands for all; otherwise at least two are needed, and missing ones are `rest`.
template <size_t Count>
std::array<float, Count> ParseVector(std::string_view text, float rest, Loader& loader) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > Count) loader.Fail(fmt::format("\"{}\" is not {} numbers", text, Count));
    std::array<float, Count> parts;
    parts.fill(words.size() == 1 ? ParseNumber<float>(words[0], loader) : rest);
    for (size_t i = 0; i < words.size(); ++i) parts[i] = ParseNumber<float>(words[i], loader);
    return parts;
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, begin), text.size());
        if (const std::string_view word = Trim(text.substr(begin, end - begin)); !word.empty()) words.push_back(word);
        begin = end + 1;
    }
    return words;
}

void Codec<bool>::Parse(bool& value, std::string_view text, Loader& loader) {
    if (text != "true" && text != "false") loader.Fail(fmt::format("\"{}\" is neither true nor false", text));
    value = text == "true";
}

void Codec<int>::Parse(int& value, std::string_view text, Loader& loader) {
    value = ParseNumber<int>(text, loader);
}

void Codec<int64_t>::Parse(int64_t& value, std::string_view text, Loader& loader) {
    value = ParseNumber<int64_t>(text, loader);
}

void Codec<float>::Parse(float& value, std::string_view text, Loader& loader) {
    value = ParseNumber<float>(text, loader);
}

void Codec<double>::Parse(double& value, std::string_view text, Loader& loader) {
    value = ParseNumber<double>(text, loader);
}

void Codec<std::string>::Parse(std::string& value, std::string_view text, Loader&) {
    value = text;
}

void Codec<Vec2>::Parse(Vec2& value, std::string_view text, Loader& loader) {
    const auto [x, y] = ParseVector<2>(text, 0, loader);
    value = {x, y};
}

void Codec<Vec3>::Parse(Vec3& value, std::string_view text, Loader& loader) {
    const auto [x, y, z] = ParseVector<3>(text, value.z, loader);
    value = {x, y, z};
}

void Codec<Quat>::Parse(Quat& value, std::string_view text, Loader& loader) {
    if (SplitWords(text).size() != 3) loader.Fail(fmt::format("\"{}\" is not three angles, about x, y and z", text));
    const auto [x, y, z] = ParseVector<3>(text, 0, loader);
    value = Quat::Euler(x, y, z);
}

void Codec<Color>::Parse(Color& value, std::string_view text, Loader& loader) {
    constexpr size_t kOpaqueLength = 7, kAlphaLength = 9;
    uint32_t bits = 0;
    if ((text.size() != kOpaqueLength && text.size() != kAlphaLength) || text[0] != '#' ||
        !TryParse(text.substr(1), bits, 16)) {
        loader.Fail(fmt::format("\"{}\" is not a colour; write #rrggbb or #rrggbbaa", text));
    }
    value = text.size() == kOpaqueLength ? Color::FromHex(bits)
                                         : Color::FromHex(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

void Codec<Curve>::Parse(Curve& value, std::string_view text, Loader& loader) {
    value.keys.clear();
    for (const std::string_view word : SplitWords(text)) {
        const auto parts = SplitWords(word, ":");
        if (parts.empty() || parts.size() > 3)
            loader.Fail(fmt::format("\"{}\" is not time:value or time:value:ease", word));
        // A lone number is a constant.
        Curve::Key key{parts.size() > 1 ? ParseNumber<float>(parts[0], loader) : 0,
                       ParseNumber<float>(parts[parts.size() > 1], loader)};
        if (parts.size() == 3) ParseValue(key.ease, parts[2], loader);
        if (!value.keys.empty() && key.time <= value.Duration())
            loader.Fail("a curve's keys are time:value, in order of time");
        value.keys.push_back(key);
    }
}

void Codec<LayerMask>::Parse(LayerMask& value, std::string_view text, Loader& loader) {
    value = {};
    for (const std::string_view name : SplitWords(text)) {
        const auto layer = Layers::Find(name);
        if (!layer && name != "all")
            loader.Fail(fmt::format("there is no layer \"{}\"; name it in settings/Layers.xml", name));
        value = value | (layer ? LayerMask::Of(*layer) : LayerMask::All());
    }
}

int detail::ParseEnum(std::string_view text, std::span<const std::string_view> names, Loader& loader) {
    if (names.empty()) return ParseNumber<int>(text, loader);
    int index = static_cast<int>(std::ranges::find(names, text) - names.begin());
    TryParse(text, index);
    if (index < 0 || index >= std::ssize(names))
        loader.Fail(fmt::format("\"{}\" is not one of: {}", text, fmt::join(names, ", ")));
    return index;
}

void detail::FailUnknownMember(const Element& element, std::string_view member, SourceLine source) {
    source.Fail(fmt::format("<{}> has no field {}", element.name, member));
}

} // namespace engine
