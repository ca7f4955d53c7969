#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Event.h"

/// Lines for developers, written to stderr. The game switches them off at start-up; faults are reported regardless.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

void SetEnabled(bool enabled);
bool Enabled();

/// Fires for every line, also while the output is off.
Event<Level, std::string_view>& Written();

/// Writes `line` and a line end to stderr, whether the output is on or off, as `Lines::Err` does: in one write, and
/// dropped if stderr does not take it (a full disk, /dev/full, a closed pipe), so that a line never ends the game.
void Print(std::string_view line) noexcept;

template <class... Args>
void Print(fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        Print(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    } catch (...) { // NOLINT(bugprone-empty-catch): a line that cannot even be made is dropped like one not taken
    }
}

} // namespace engine::Log
