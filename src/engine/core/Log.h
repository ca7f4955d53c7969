#pragma once

#include <string_view>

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

} // namespace engine::Log
