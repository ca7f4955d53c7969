// Commands that draw the screen, and that time frames.

#include <chrono>
#include <ctime>
#include <fstream>

#include <malloc.h>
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

/// Processor time, which other programs disturb less than the wall clock: of every thread, the software renderer's
/// included, or of this one alone.
double ProcessorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Megabytes(size_t bytes) {
    return std::round(static_cast<double>(bytes) / (1 << 20) * 1000) / 1000;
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

// sheet FILE.jpg COLUMNS PICTURE...: lays pictures side by side, row by row, each in a cell as large as the largest, as
// the contact sheets of the docs are made.
COMMAND("sheet") {
    const std::string file = args.Word();
    const int columns = args.Integer();
    std::vector<Picture> pictures;
    while (!args.AtEnd()) pictures.push_back(Picture::Load(args.Word()));
    if (columns < 1 || pictures.empty()) Fail("write it as: sheet FILE.jpg COLUMNS PICTURE...");
    int width = 0, height = 0;
    for (const Picture& picture : pictures) {
        width = std::max(width, picture.width);
        height = std::max(height, picture.height);
    }
    const int count = static_cast<int>(pictures.size());
    Picture sheet(std::min(count, columns) * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
    sheet.SaveJpg(file);
    return true;
}

// quality high|low
COMMAND("quality") {
    Screen::SetQuality(args.Either("high", "low") ? Quality::High : Quality::Low);
    return true;
}

// The pictures a second that a window would fall to, left alone on this screen: 0 where it keeps the full rate.
COMMAND("resting") {
    return Screen::RestingFrameLimit();
}

// What the frames since the last `costs` took, without drawing.
COMMAND("costs") {
    const FrameCosts costs = driver.TakeCosts();
    Answer answer = {{"frames", costs.frames},
                     {"mean_ms", ToThousandths(costs.totalMs / std::max(costs.frames, 1))},
                     {"slowest_ms", ToThousandths(costs.slowestMs)},
                     {"slowest_system_ms", ToThousandths(costs.slowestSystemMs)},
                     {"slowest_faults", costs.slowestFaults},
                     {"slowest_switches", costs.slowestSwitches},
                     {"slowest_load_ms", ToThousandths(costs.slowestLoadMs)},
                     {"rss_mb", ToThousandths(ResidentMegabytes())},
                     // In use, and held free by the allocator.
                     {"heap_mb", Megabytes(mallinfo2().uordblks)},
                     {"free_heap_mb", Megabytes(mallinfo2().fordblks)}};
    // Only while `time-steps` is on.
    for (size_t i = 0; i < costs.worstSteps.size(); ++i) {
        if (costs.worstSteps[i] <= 0) continue;
        const char* name = Engine::StepName(static_cast<FrameStep>(i));
        answer["slowest_steps_ms"][name] = ToThousandths(costs.slowestSteps[i]);
        answer["worst_steps_ms"][name] = ToThousandths(costs.worstSteps[i]);
    }
    return answer;
}

// time-steps on [wall]|off: whether `costs` also gives, step by step, the slowest frame and the worst of each step;
// with `wall`, the steps are timed by the wall clock, which sees a wait for the disk that processor time does not.
COMMAND("time-steps") {
    const bool on = args.Either("on", "off");
    driver.TimeSteps(on, on && args.Flag("wall"));
    return true;
}

COMMAND("measure") {
    const int frames = std::max(Math::RoundToInt(args.Number() / driver.FrameSeconds()), 1);
    const bool draw = args.Flag("draw");
    // The first drawing makes the context, which a game has long before.
    if (draw) DrawScreen();

    // The wall clock, all threads' processor time, and the main thread's, which the software renderer waits for.
    std::vector<double> milliseconds, allThreads, mainThread;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double startAll = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double startMain = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        driver.RunFrame();
        if (draw) DrawScreen();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        allThreads.push_back(ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - startAll);
        mainThread.push_back(ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - startMain);
    }
    const auto median = [frames](std::vector<double>& values) {
        std::ranges::sort(values);
        return ToThousandths(values[frames / 2]);
    };
    Answer result = {{"median_ms", median(milliseconds)},
                     {"p99_ms", ToThousandths(milliseconds[frames * 99 / 100])},
                     {"rss_mb", ToThousandths(ResidentMegabytes())},
                     {"cpu_ms", median(allThreads)},
                     {"main_thread_ms", median(mainThread)}};
    if (draw) {
        // What the last frame asked of the graphics library, pass by pass.
        const DrawCounts counts = LastDrawCounts();
        for (const auto& [pass, name] : {std::pair{DrawCounts::Surfaces, "surfaces"},
                                         {DrawCounts::Outlines, "outlines"},
                                         {DrawCounts::Flats, "flats"},
                                         {DrawCounts::Interface, "interface"}}) {
            result[fmt::format("{}_calls", name)] = counts.calls[pass];
            result[fmt::format("{}_triangles", name)] = counts.triangles[pass];
        }
    }
    return result;
}

} // namespace playtest
