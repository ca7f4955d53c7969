#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"

/// Defines a command of one or two words. Its body has `driver` and `args`, returns the answer, and calls `Fail` to
/// end the script.
///
///     COMMAND("wait") {
///         driver.RunSeconds(args.Number());
///         return true;
///     }
#define COMMAND(name) PLAYTEST_COMMAND(name, ENGINE_JOIN(Command, __LINE__))
#define PLAYTEST_COMMAND(name, Function)                                                                       \
    static ::playtest::Answer Function(::playtest::Driver& driver, ::playtest::Arguments& args);               \
    [[maybe_unused]] static const bool ENGINE_JOIN(k, Function) = ::playtest::RegisterCommand(name, Function); \
    static ::playtest::Answer Function(::playtest::Driver& driver, ::playtest::Arguments& args)

namespace playtest {

using Answer = nlohmann::ordered_json;
using Command = Answer (*)(Driver& driver, Arguments& args);

bool RegisterCommand(std::string_view name, Command command);

/// Runs one command. Fails if it is unknown, leaves arguments unread, or the engine reported a fault meanwhile.
Answer Execute(Driver& driver, Arguments args);

/// The same for a command given as text.
inline Answer Execute(Driver& driver, std::string_view line) {
    return Execute(driver, Arguments(line));
}

/// One line of JSON, whatever bytes its texts hold.
std::string ToLine(const Answer& answer);

} // namespace playtest
