#pragma once

#include <sstream>
#include <string_view>

/// How every program of the project writes its lines to standard output and standard error: a line and its line end
/// go in one write, so that lines of two threads never mix, and whole or not at all, so that a line cut short by a full
/// disk is never glued to the next. A line that cannot be written is dropped: it never ends the program.
///
/// Linking this also keeps a closed pipe and a file at its size limit from ending the program: where the reader of its
/// output has gone (`| head -1`), or a file may grow no further (`ulimit -f`), a write fails, as on a full disk, and
/// the line or the save is refused, rather than the process being killed.
namespace engine::Lines {

/// Writes `line`, which has no line end of its own, and a line end to `file`. Whether it was taken whole; a line that
/// was cut short is taken back from a file that it ends, or else the next line starts on a line of its own. Safe on any
/// thread.
bool Write(int file, std::string_view line) noexcept;

/// `Write` to standard output or standard error. A trailing line end of `text` is dropped, so that a text of several
/// lines, such as a usage, goes in one write too.
bool Out(std::string_view text) noexcept;
bool Err(std::string_view text) noexcept;

/// Says what a command-line parser (`CLI::App`) has to say on `error`, a refusal or a request for the usage, each
/// stream's text in one write. Gives the parser's exit status.
template <class Parser, class Error>
int ExitOfParsing(const Parser& parser, const Error& error) {
    std::ostringstream out, errors;
    const int status = parser.exit(error, out, errors);
    if (!out.view().empty()) Out(out.view());
    if (!errors.view().empty()) Err(errors.view());
    return status;
}

} // namespace engine::Lines
