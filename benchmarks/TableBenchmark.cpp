// How long reading every table takes. The aim is under 30 ms.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "data/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Lines.h"

int main() {
    // Odd, so that the sorted times have a true middle: `times[10]`, with ten on either side.
    constexpr int kLoads = 21;
    std::vector<double> times;
    for (int load = 0; load < kLoads; ++load) {
        // Built before the clock starts and destroyed after it is read, so only the load is timed.
        const engine::Engine engine;
        const auto start = std::chrono::steady_clock::now();
        game::TableManager::Load();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Taken before the sort, which may move it.
    const double first = times.front();
    std::ranges::sort(times);
    engine::Lines::Out(fmt::format("all tables: first load {:.1f} ms, median {:.1f} ms", first, times[kLoads / 2]));
}
