/*
 * Bridges two clocks: servers answer in real time, while the engine moves by the frames that a
 * test runs. Both `AwaitRequests` and `Finish` wait through `Await`, each with its own condition.
 */
#include "support/WebClientTest.h"

#include "support/Probe.h"

namespace services {

using namespace engine;

WebClientTest::WebClientTest() {
    Log::SetEnabled(false);
    // The listener holds `this`, so the destructor has to clear it before the fixture is gone.
    Log::Written().Add([this](Log::Level level, std::string_view line) {
        m_log += fmt::format("{}\n", line);
        if (level == Log::Level::Error) m_errors += fmt::format("{}\n", line);
    });
}

void WebClientTest::Await(const std::function<bool()>& done, double frameSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "waited in vain; the log:\n" << m_log;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Engine::Current().RunFrame(frameSeconds);
    }
}

void WebClientTest::AwaitRequests(size_t count) {
    Await([&] { return m_server.Requests().size() >= count; });
}

Task WebClientTest::Start(Task task) {
    return Object::Create("caller")->AddComponent<Probe>()->StartTask(std::move(task));
}

void WebClientTest::Finish(Task task) {
    // From here on the handle is the started task's, which is the one to wait for.
    task = Start(std::move(task));
    Await([&] { return !task.IsRunning(); });
}

} // namespace services
