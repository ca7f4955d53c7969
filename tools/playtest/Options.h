#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

/// What the command line says.
struct Options {
    /// Empty for a temporary folder.
    std::string dataDir;
    std::vector<std::string> resources;
    std::string backend;
    std::string settings;
    uint64_t seed = 1;
    int fps = 60;
    int width = 720;
    int height = 1280;
    std::string date = "2026-03-05T12:00:00";
    std::string locale = "en";
    /// The language to play and check the texts in, as "DEU"; empty for an ordinary run.
    std::string proofread;
    /// A scene to start on in place of the game's first.
    std::string scene;
    /// Empty for standard input.
    std::string script;
};

/// A script's line "# options: --date ..." supplies those that the command line leaves out. Exits on a mistake.
Options ParseOptions(int argc, char** argv);

} // namespace playtest
