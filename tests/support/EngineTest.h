#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace engine {

/// Gives each test an engine of its own on a fresh temporary folder, and fails the test on any fault it did not take.
/// Resources are found among those the test wrote, then in tests/resources, then among the shipped ones.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine as a kill would, and starts a new one with `m_options` on the same folder.
    void Restart();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds. Returns false if it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);

    /// Moves the real and calendar clocks on, with no frame.
    void Skip(Span span);

    /// Adds a resource file; `path` includes the extension.
    void WriteResource(const std::string& path, std::string_view content);
    /// Instantiates a template given as XML.
    Ref<Object> Build(std::string_view xml);

    std::filesystem::path m_folder;
    const std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>(*Date::From(2026, 3, 5, 12));
    EngineOptions m_options;
    double m_frameSeconds = 1.0 / 60;

private:
    void Stop();

    std::optional<Engine> m_engine;
    int m_builtCount = 0;
};

} // namespace engine
