#include "check-content/Check.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

namespace check {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, void (*)(Problems&)>& Checks() {
    static std::map<std::string_view, void (*)(Problems&)> checks;
    return checks;
}

} // namespace

bool Register(std::string_view name, void (*check)(Problems&)) {
    if (Checks().emplace(name, check).second) return true;
    engine::Log::Print("The check {} is defined twice.", name);
    std::abort();
}

Problems Run(std::string_view only) {
    if (!only.empty() && !Checks().contains(only)) return {fmt::format("there is no check named {}", only)};

    Problems problems;
    for (const auto& [name, check] : Checks()) {
        if (!only.empty() && name != only) continue;
        try {
            check(problems);
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
        std::ranges::move(engine::Faults::Take(), std::back_inserter(problems));
    }
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    return problems;
}

} // namespace check
