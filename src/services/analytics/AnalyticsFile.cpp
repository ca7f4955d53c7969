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

    const fs::path file = folder / kFile;
    std::error_code error;
    size_t size = fs::file_size(file, error);
    if (error) {
        size = 0;
    } else if (size + line.size() > kMostBytes) {
        // A full file that cannot be moved aside takes the line all the same, and keeps what it holds should that fail.
        fs::rename(file, folder / kOlderFile, error);
        if (!error) size = 0;
    }
    // A line goes in whole or not at all: half of one on a full disk would spoil the line after it too.
    std::ofstream stream(file, std::ios::app);
    if (stream.write(line.data(), std::ssize(line)).flush()) return;
    stream.close();
    fs::resize_file(file, size, error);
}

} // namespace services
