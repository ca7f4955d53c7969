/*
 * Converts structs with declared fields to JSON text and back, and checks what unusual input
 * leaves in them.
 */
#include "engine/json/Serialize.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Loot {
    int id = 7;
    FIELDS(id)
};

struct Save {
    std::string name = "new";
    float ratio = 0.1f;
    int count = 3;
    std::vector<bool> flags;
    std::vector<std::shared_ptr<Loot>> loot;
    FIELDS(name, ratio, count, flags, loot)
};

TEST(Record, WritesInOrderAndReadsBackTheSame) {
    const std::string text = R"({"name":"a\"한","ratio":0.1,"count":-2,"flags":[true,false],"loot":[{"id":1}]})";
    EXPECT_EQ(ToJson(*FromJson<Save>(text)), text);
}

TEST(Record, KeepsDefaultsForWhatIsMissingOrWrongAndRefusesBadText) {
    const auto save = FromJson<Save>(R"({"name":5,"count":1e99,"extra":{},"loot":[null]})");
    // A value of the wrong type leaves the default, an oversized number stops at the int limit,
    // and a null element becomes a default Loot with id 7.
    EXPECT_EQ(ToJson(*save), R"({"name":"new","ratio":0.1,"count":2147483647,"flags":[],"loot":[{"id":7}]})");

    const std::string deep = R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    // Empty text, a root that is no object, truncated text and 5000 nested arrays all yield
    // nothing.
    for (const std::string& bad : {std::string(), std::string("[]"), std::string(R"({"name":)"), deep})
        EXPECT_FALSE(FromJson<Save>(bad));
}

} // namespace
} // namespace engine
