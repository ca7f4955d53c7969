// check-content [FOLDER...]: checks the shipped content, with the files of these folders in place of shipped ones.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "check-content/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/Lines.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    CLI::App app("Checks the shipped content against the game's rules.");
    app.add_option("folder", options.resourceOverlays, "A folder whose files take the place of shipped ones")
        ->check(CLI::ExistingDirectory);
    // CLI11 throws for --help as well as for bad arguments, so both leave here, before an engine
    // is made.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return engine::Lines::ExitOfParsing(app, error);
    }
    // Needs the parsed folders, and stays alive until main returns, so the checks run with it in
    // place.
    const engine::Engine engine(options);

    const check::Problems problems = check::Run();
    for (const std::string& problem : problems) engine::Lines::Out(problem);
    engine::Lines::Out(fmt::format("{} problem(s) in the content", problems.size()));
    // The exit status lets a calling script tell: 0 without problems, 1 with one or more.
    return problems.empty() ? 0 : 1;
}
