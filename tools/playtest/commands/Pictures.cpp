// Commands that draw the screen, and that time frames.

#include <chrono>
#include <fstream>

#include <unistd.h>

#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "playtest/Command.h"

namespace playtest {

using namespace engine;

namespace {

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

} // namespace

COMMAND("shot") {
    const std::string file = args.Word();
    TakePicture().SavePng(file);
    return true;
}

// quality high|low
COMMAND("quality") {
    Screen::SetQuality(args.Either("high", "low") ? Quality::High : Quality::Low);
    return true;
}

// What the frames since the last `costs` took, without drawing.
COMMAND("costs") {
    const FrameCosts costs = driver.TakeCosts();
    return {{"frames", costs.frames},
            {"mean_ms", ToThousandths(costs.totalMs / std::max(costs.frames, 1))},
            {"slowest_ms", ToThousandths(costs.slowestMs)},
            {"slowest_load_ms", ToThousandths(costs.slowestLoadMs)},
            {"rss_mb", ToThousandths(ResidentMegabytes())}};
}

COMMAND("measure") {
    const int frames = std::max(Math::RoundToInt(args.Number() / driver.FrameSeconds()), 1);
    const bool draw = args.Flag("draw");
    // The first drawing makes the context, which a game has long before.
    if (draw) DrawScreen();

    std::vector<double> milliseconds;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        driver.RunFrame();
        if (draw) DrawScreen();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    return {{"median_ms", ToThousandths(milliseconds[frames / 2])},
            {"p99_ms", ToThousandths(milliseconds[frames * 99 / 100])},
            {"rss_mb", ToThousandths(ResidentMegabytes())}};
}

} // namespace playtest
