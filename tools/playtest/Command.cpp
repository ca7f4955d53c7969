/*
 * Keeps the commands by name and runs them: the first words of the line choose the function, which
 * takes the rest.
 */
#include "playtest/Command.h"

#include "engine/core/Log.h"

namespace playtest {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string, Command, std::less<>>& Commands() {
    // A local static is built on first use, so commands can register before main whatever order
    // the files are initialized in.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

Command TakeCommand(Arguments& args) {
    std::string name = args.Word();
    // The longer name wins: with "a" and "a b" both defined, "a b" runs the second.
    if (!args.AtEnd() && Commands().contains(name + " " + args.Peek())) name += " " + args.Word();
    const auto found = Commands().find(name);
    if (found == Commands().end()) Fail(fmt::format("there is no command \"{}\"", name));
    return found->second;
}

} // namespace

bool RegisterCommand(std::string_view name, Command command) {
    if (Commands().emplace(name, command).second) return true;
    engine::Log::Print("The command \"{}\" is defined twice.", name);
    std::abort();
}

Answer Execute(Driver& driver, Arguments args) {
    Answer answer = TakeCommand(args)(driver, args);
    if (!args.AtEnd()) Fail(fmt::format("\"{}\" was not expected", args.Peek()));
    driver.CheckFaults();
    return answer;
}

std::string ToLine(const Answer& answer) {
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

} // namespace playtest
