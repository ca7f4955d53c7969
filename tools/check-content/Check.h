#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

/// Defines one check of the content. Its body runs inside an engine and is given `problems`, to which it adds a line
/// for each mistake: the file, the line and the remedy. What it throws, and any fault, counts as a problem too.
#define CONTENT_CHECK(Name)                                                                       \
    static void Check##Name(::check::Problems& problems);                                         \
    [[maybe_unused]] static const bool kRegistered##Name = ::check::Register(#Name, Check##Name); \
    static void Check##Name(::check::Problems& problems)

namespace check {

using Problems = std::vector<std::string>;

bool Register(std::string_view name, void (*check)(Problems&));

/// Runs the check of that name, or all, on the current engine's resources. Each problem is listed once.
Problems Run(std::string_view only = {});

} // namespace check
