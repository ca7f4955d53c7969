#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/platform/Resting.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/paint/Painter.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr double kNoticeSeconds = 12;
constexpr Area kNoticeArea{24, 1090, 672, 166};
constexpr float kNoticeMargin = 20;
constexpr Box kNoticeBox{.top = Color::FromHex(0xef4458),
                         .bottom = Color::FromHex(0xa0243c),
                         .radius = 24,
                         .outline = 4,
                         .ink = Color::FromHex(0x1b1830)};

} // namespace

void RunMainLoop(Engine& engine, Window& window) {
    using Pacer = std::chrono::steady_clock;
    Resting resting;
    bool drawn = true;
    engine.AddStep(Phase::Draw, [&window, &drawn] {
        if (drawn) window.Present();
    });

    // Real time goes on while the machine sleeps, which the pacer's does not: the game clock would wake up behind.
    Span last = Clock::SinceBoot();
    Pacer::time_point due = Pacer::now();
    while (!engine.HasQuit()) {
        const bool touched = window.PumpEvents();
        const Span now = Clock::SinceBoot();
        drawn = resting.ShouldDraw(now.TotalSeconds(), touched, Screen::RestingFrameLimit());
        engine.RunFrame((now - std::exchange(last, now)).TotalSeconds());
        // They have been printed, and nothing here looks at them.
        Faults::Take();

        // A late frame is not made up for.
        due = std::max(due + Pacer::duration(std::chrono::seconds(1)) / Screen::FrameLimit(), Pacer::now());
        std::this_thread::sleep_until(due);
    }
}

void ShowNotice(std::string text) {
    Screen::AddPainter(Screen::Stage::OverAll, [layout = TextLayout(text), until = Time::Real() + kNoticeSeconds] {
        if (Time::Real() > until) return;
        const float scale = Screen::Size().x / Screen::kDesignWidth;
        Painter painter;
        painter.SetTransform({{}, {scale, 0}, {0, scale}});
        painter.DrawBox(kNoticeArea, kNoticeBox);
        painter.DrawText(layout.Place(kNoticeArea.Inset(kNoticeMargin), {}), {});
    });
}

} // namespace engine
