/*
 * Sends each developer line to stderr, if enabled, and to the listeners of an event in any case;
 * the switch and the event live in engine state.
 */
#include "engine/core/Log.h"

#include "engine/core/Lines.h"
#include "engine/core/State.h"

namespace engine::Log {
namespace {

struct Output {
    bool enabled = true;
    Event<Level, std::string_view> written;
};

void Write(Level level, std::string_view label, std::string_view line) {
    if (Enabled()) Print("{}: {}", label, line);
    Written().Fire(level, line);
}

} // namespace

void Info(std::string_view line) {
    Write(Level::Info, "info", line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, "warning", line);
}

void Error(std::string_view line) {
    Write(Level::Error, "error", line);
}

void SetEnabled(bool enabled) {
    State<Output>().enabled = enabled;
}

bool Enabled() {
    return State<Output>().enabled;
}

Event<Level, std::string_view>& Written() {
    return State<Output>().written;
}

// Touches no engine state, so it also works before an engine exists and after it is gone.
void Print(std::string_view line) noexcept {
    Lines::Err(line);
}

} // namespace engine::Log
