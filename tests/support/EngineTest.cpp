/*
 * Runs an engine on a virtual clock that RunFrames and Skip move. Restart and the destructor both
 * go through Stop, which turns leftover faults into test failures. The other ways of running
 * frames rest on RunFrames, which moves clock and engine by the same step.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/content/Resources.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string folder = fs::temp_directory_path() / "standfast-test-XXXXXX";
    m_folder = mkdtemp(folder.data());
    m_options.dataDir = m_folder / "data";
    m_options.resourceOverlays = {m_folder / "resources", Resources::ShippedFolder() / "test-resources"};
    m_options.clock = m_clock;
    Restart();
}

EngineTest::~EngineTest() {
    Stop();
    fs::remove_all(m_folder);
}

void EngineTest::Stop() {
    if (!m_engine) return;
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "fault: " << fault;
    m_engine.reset();
}

void EngineTest::Restart() {
    // emplace would end the old engine too, but without reporting its faults.
    Stop();
    m_engine.emplace(m_options);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_clock->Advance(Span::FromSeconds(m_frameSeconds));
        m_engine->RunFrame(m_frameSeconds);
    }
}

void EngineTest::Skip(Span span) {
    m_clock->Advance(span);
    Time::SkipReal(span.TotalSeconds());
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(Math::RoundToInt(seconds / m_frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (double elapsed = 0; !done(); elapsed += m_frameSeconds) {
        if (elapsed >= seconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteResource(const std::string& path, std::string_view content) {
    const fs::path file = m_folder / "resources" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

Ref<Object> EngineTest::Build(std::string_view xml) {
    // A new name each time keeps an earlier template's file from being overwritten.
    const std::string path = fmt::format("Built{}", ++m_builtCount);
    WriteResource(path + ".xml", xml);
    return Template<>(path).Instantiate();
}

} // namespace engine
