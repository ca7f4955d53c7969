// check-content [FOLDER...]: checks the shipped content, with the files of these folders in place of shipped ones.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "check-content/Check.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    CLI::App app("Checks the shipped content against the game's rules.");
    app.add_option("folder", options.resourceOverlays, "A folder whose files take the place of shipped ones")
        ->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    const engine::Engine engine(options);

    const check::Problems problems = check::Run();
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("{} problem(s) in the content\n", problems.size());
    return problems.empty() ? 0 : 1;
}
