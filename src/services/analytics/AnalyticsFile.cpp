#include "services/analytics/AnalyticsFile.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace services {

using namespace engine;
namespace fs = std::filesystem;

void AnalyticsFile::LogEvent(const std::string& name, const Json& parameters) {
    const fs::path& folder = Engine::Current().Options().dataDir;
    if (folder.empty()) return;

    Json event;
    event.Set("time", Clock::SystemDate().ToString());
    event.Set("service", m_service);
    event.Set("event", name);
    event.Set("parameters", parameters);
    const std::string line = event.Dump() + '\n';

    std::error_code error;
    const size_t size = fs::file_size(folder / kFile, error);
    if (!error && size + line.size() > kMostBytes) fs::rename(folder / kFile, folder / kOlderFile, error);
    std::ofstream(folder / kFile, std::ios::app) << line;
}

} // namespace services
