/*
 * Keeps the size, quality, frame limits and painters in one shared ScreenState. Painters of all
 * stages wait in one queue, from which Paint picks those of its stage.
 */
#include "engine/render/Screen.h"

#include "engine/core/Fault.h"
#include "engine/core/State.h"

namespace engine::Screen {
namespace {

struct ScreenState {
    Vec2 size{kDesignWidth, kDesignHeight};
    Quality quality = Quality::High;
    int frameLimit = 60;
    int restingFrameLimit = 0;
    std::deque<std::pair<Stage, std::function<void()>>> painters;
};

} // namespace

Vec2 Size() {
    return State<ScreenState>().size;
}

void SetSize(int width, int height) {
    // Neither side falls below 1, so a window of 0 by 0 counts as 1 by 1 and the size can be
    // divided by.
    State<ScreenState>().size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Quality GetQuality() {
    return State<ScreenState>().quality;
}

void SetQuality(Quality quality) {
    State<ScreenState>().quality = quality;
}

int FrameLimit() {
    return State<ScreenState>().frameLimit;
}

void SetFrameLimit(int framesPerSecond) {
    // A limit of 0 or less leaves the old one in place, whereas a resting limit below 0 becomes 0.
    if (framesPerSecond > 0) State<ScreenState>().frameLimit = framesPerSecond;
}

int RestingFrameLimit() {
    return State<ScreenState>().restingFrameLimit;
}

void SetRestingFrameLimit(int framesPerSecond) {
    State<ScreenState>().restingFrameLimit = std::max(framesPerSecond, 0);
}

void AddPainter(Stage stage, std::function<void()> paint) {
    State<ScreenState>().painters.emplace_back(stage, std::move(paint));
}

void Paint(Stage stage) {
    auto& painters = State<ScreenState>().painters;
    // An index stays good if a painter adds another, where an iterator into the deque would not.
    // The deque also keeps the running function in its place.
    for (size_t i = 0; i < painters.size(); ++i) {
        if (painters[i].first == stage) Faults::Guard("painting the screen", painters[i].second);
    }
}

} // namespace engine::Screen
