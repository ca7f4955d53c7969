#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Reparsed(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    return json ? json->Dump() : "none";
}

TEST(Json, ParsesAsItAlwaysHas) {
    const std::pair<std::string, std::string> kCases[] = {
        // Members keep their order; a repeated name keeps its first place and takes its last value, in small objects
        // and large.
        {R"({"b":1,"a":{"y":[],"x":null},"b":2,"c":"3"})", R"({"b":2,"a":{"y":[],"x":null},"c":"3"})"},
        {R"([1,-2,9223372036854775807,9223372036854775808,0.5,1e3,true,"\u00e9"])",
         R"([1,-2,9223372036854775807,9.223372036854776e+18,0.5,1000.0,true,"é"])"},
        {R"(  "text"  )", R"("text")"},
        {"", "none"},
        {"[1,]", "none"},
        {"{} {}", "none"},
        {R"({"a" 1})", "none"},
        // 64 levels hold something, a 65th only if it is empty.
        {std::string(64, '[') + "1" + std::string(64, ']'), std::string(64, '[') + "1" + std::string(64, ']')},
        {std::string(65, '[') + std::string(65, ']'), std::string(65, '[') + std::string(65, ']')},
        {std::string(65, '[') + "1" + std::string(65, ']'), "none"},
        {std::string(64, '[') + R"({"a":1})" + std::string(64, ']'), "none"},
        {std::string(64, '[') + "{}" + std::string(64, ']'), std::string(64, '[') + "{}" + std::string(64, ']')},
    };
    for (const auto& [text, expected] : kCases) EXPECT_EQ(Reparsed(text), expected) << text.substr(0, 70);

    std::string large = "{", kept = "{";
    for (int i = 0; i < 100; ++i) {
        large += fmt::format(R"("m{}":{},)", i, i);
        kept += fmt::format(R"("m{}":{},)", i, i == 7 ? 700 : i == 80 ? 800 : i);
    }
    large += R"("m7":700,"m80":800})";
    kept.back() = '}';
    EXPECT_EQ(Reparsed(large), kept);
}

TEST(Json, AnObjectOfManyMembersIsReadInStepsInProportionToThem) {
    const auto comparisons = [](int members) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += fmt::format(R"("{}":0,)", i);
        text.back() = '}';
        size_t count = 0;
        EXPECT_TRUE(Json::Parse(text, &count));
        return count;
    };
    // One by one against every earlier name, 20,000 members would take 200 million.
    const size_t few = comparisons(2'000), many = comparisons(20'000);
    EXPECT_LE(many, size_t{3} * 20'000);
    EXPECT_LE(many, 12 * few);
    // A small object is searched in place.
    EXPECT_EQ(comparisons(4), 0 + 1 + 2 + 3);
}

} // namespace
} // namespace engine
