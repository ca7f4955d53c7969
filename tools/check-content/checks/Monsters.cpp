// What the monsters' graphs must say for their moves to be slowed and to end.

#include <charconv>

#include "check-content/Check.h"
#include "engine/content/Element.h"
#include "engine/content/Resources.h"

namespace check {
namespace {

using namespace engine;

/// The moves that nothing but their own time limit ends.
constexpr std::string_view kRushes[] = {"BtreeRush", "BtreeRushCount", "BtreeRushFish", "BtreeRushJump", "BtreeRush_2"};
/// A freeze writes "moveSpeed", so a speed given as a number is never slowed.
constexpr std::string_view kSpeeds[] = {"_Speed", "_MoveSpeed"};

bool IsMonsterGraph(std::string_view path) {
    return path.starts_with("Graphs/Monsters/") || path.starts_with("Prefabs/Monsters/");
}

bool IsBound(std::string_view value) {
    return value.starts_with('$');
}

bool IsPositive(std::string_view value) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() && number > 0;
}

void CheckNode(const Element& node, Problems& problems) {
    const auto place = [&] { return fmt::format("{}:{}: ", node.source.file, node.source.line); };
    if (std::ranges::find(kRushes, node.name) != std::end(kRushes)) {
        const std::string_view limit = node.Text("_TimeLimit");
        if (!IsBound(limit) && !IsPositive(limit))
            problems.push_back(place() + fmt::format("give {} a _TimeLimit above 0, or nothing ends it", node.name));
    }
    for (const std::string_view speed : kSpeeds) {
        const Attribute* given = node.Find(speed);
        if (given && !IsBound(given->value)) {
            problems.push_back(place() + fmt::format("{} of {} is a number; take it from $moveSpeed (a Multiply of it "
                                                     "for a faster move), or a freeze does not slow it",
                                                     speed, node.name));
        }
    }
    for (const Element& child : node.children) CheckNode(child, problems);
}

} // namespace

CONTENT_CHECK(MonsterMoves) {
    for (const ResourceFile& file : Resources::List()) {
        if (IsMonsterGraph(file.path) && file.file.extension() == ".xml") CheckNode(file.Xml(), problems);
    }
}

} // namespace check
