#include "engine/core/Fault.h"

#include "engine/core/Log.h"
#include "engine/core/State.h"

namespace engine::Faults {
namespace {

/// A fault that comes back every frame must not fill the memory or the terminal.
constexpr size_t kMostKept = 100;

struct Reported {
    std::vector<std::string> messages;
};

} // namespace

void Report(std::string message) {
    auto& messages = State<Reported>().messages;
    if (messages.size() >= kMostKept) return;
    Log::Print("fault: {}", message);
    messages.push_back(std::move(message));
}

std::vector<std::string> Take() {
    return std::exchange(State<Reported>().messages, {});
}

bool Any() {
    return !State<Reported>().messages.empty();
}

void ReportCurrent(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", where, error.what()));
    }
}

} // namespace engine::Faults
