/*
 * Fills the Options from the command line and from an options line among the comments at the head
 * of the script. The command line is parsed first to learn which script to read, and once more at
 * the end so that its values win. A parsing error ends the process.
 */
#include "playtest/Options.h"

#include <fstream>

#include <CLI/CLI.hpp>

#include "engine/core/Lines.h"

namespace playtest {
namespace {

constexpr std::string_view kOptionsLine = "# options:";

void Declare(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataDir, "Where the saves are; by default a fresh temporary folder");
    // Each --resources takes a single folder, so a script path that follows it is not swallowed as
    // another one.
    app.add_option("--resources", options.resources, "A folder whose files take the place of shipped ones")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--backend", options.backend, "The address of a standfast-backend");
    app.add_option("--settings", options.settings, "A file that overlays the deployment settings");
    app.add_option("--seed", options.seed, "The seed of the game's draws");
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::PositiveNumber);
    const auto parseSize = [&options](const std::string& size) {
        // "720x1280" reads two numbers; "720" reads only one and is refused, as are sizes of zero
        // or less.
        const bool read = std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) == 2;
        if (!read || options.width <= 0 || options.height <= 0)
            throw CLI::ValidationError("--size", "write it as 720x1280");
    };
    app.add_option_function<std::string>("--size", parseSize, "The screen, as WIDTHxHEIGHT");
    app.add_option("--date", options.date, "When the clocks start, in UTC");
    app.add_option("--locale", options.locale, "The device's language");
    app.add_option("--proofread", options.proofread,
                   "Play in this language (DEU, THA...), checking texts, not expects");
    app.add_option("--scene", options.scene, "Start on this scene, not on the title");
    app.add_option("script", options.script, "The commands; by default standard input")->check(CLI::ExistingFile);
}

std::string OptionsOfScript(const std::string& script) {
    std::ifstream stream(script);
    // The search ends at the first line that does not start with '#', even a blank one. An empty
    // path opens nothing, so standard input has no options line.
    for (std::string line; std::getline(stream, line) && line.starts_with('#');) {
        if (line.starts_with(kOptionsLine)) return line.substr(kOptionsLine.size());
    }
    return {};
}

} // namespace

Options ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Standfast from a script, without a window, on virtual clocks.");
    Declare(app, options);
    try {
        app.parse(argc, argv);
        if (const std::string own = OptionsOfScript(options.script); !own.empty()) {
            // Parsing writes only the options that it finds. With --fps 30 in the script, --fps 50
            // on the command line gives 50, and leaving it out there gives 30.
            app.parse(own);
            app.parse(argc, argv);
        }
    } catch (const CLI::ParseError& error) {
        // A request for --help also arrives here as a ParseError, yet it should count as a
        // success.
        std::exit(engine::Lines::ExitOfParsing(app, error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return options;
}

} // namespace playtest
