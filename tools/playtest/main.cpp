/*
 * Runs a playtest script, read from a file or from standard input, one command per line against a
 * single Driver, printing each answer and stopping at the first error.
 */
#include <fstream>
#include <iostream>

#include "engine/core/Lines.h"
#include "playtest/Command.h"

int main(int argc, char** argv) {
    using namespace playtest;
    const Options options = ParseOptions(argc, argv);
    std::ifstream file(options.script);
    std::istream& script = options.script.empty() ? std::cin : file;

    int lineNumber = 0;
    std::string line;
    try {
        Driver driver(options);
        while (std::getline(script, line)) {
            ++lineNumber;
            Arguments args(line);
            if (args.AtEnd()) continue;
            engine::Lines::Out(ToLine(Execute(driver, std::move(args))));
            driver.Proofread();
        }
        // Zero marks the script as read to its end, so an error from the last proofreading is
        // reported without a line.
        lineNumber = 0;
        driver.FinishProofreading();
    } catch (const std::exception& error) {
        const std::string where = lineNumber > 0 ? fmt::format("line {} ({}): ", lineNumber, line) : "";
        engine::Lines::Out(ToLine({{"error", where + error.what()}}));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
