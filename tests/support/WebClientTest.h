#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace services {

/// A fixture for code that waits on real servers. It collects the log.
class WebClientTest : public engine::EngineTest {
protected:
    WebClientTest();
    ~WebClientTest() override { engine::Log::Written().Clear(); }

    /// Runs frames until `done` holds, and fails the test if it never does. By default the game's clocks stand still.
    void Await(const std::function<bool()>& done, double frameSeconds = 0);
    void AwaitRequests(size_t count);

    engine::Task Start(engine::Task task);
    void Finish(engine::Task task);

    WebServer m_server;
    /// Every line of the first engine, each with a line break; and the errors alone.
    std::string m_log, m_errors;
};

} // namespace services
