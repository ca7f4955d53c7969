// check-content [FOLDER...]: checks the shipped content, with the files of these folders in place of shipped ones.

#include <fmt/core.h>

#include "check-content/Check.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.resourceOverlays.assign(argv + 1, argv + argc);
    const engine::Engine engine(options);

    const check::Problems problems = check::Run();
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("{} problem(s) in the content\n", problems.size());
    return problems.empty() ? 0 : 1;
}
