#include "app/Reached.h"

#include <array>

namespace game::Reached {
namespace {

struct Ledger {
    std::array<std::set<std::string, std::less<>>, 3> names;
};

} // namespace

void Mark(Kind kind, std::string_view name) {
    auto& names = State<Ledger>().names[static_cast<size_t>(kind)];
    if (!names.contains(name)) names.emplace(name);
}

const std::set<std::string, std::less<>>& Marked(Kind kind) {
    return State<Ledger>().names[static_cast<size_t>(kind)];
}

} // namespace game::Reached
