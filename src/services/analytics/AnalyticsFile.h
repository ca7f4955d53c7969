#pragma once

#include "services/analytics/Analytics.h"

namespace services {

/// Writes events as lines of JSON into the data folder; nothing leaves the machine. A full file takes the place of the
/// one before it, so there are never more than two.
class AnalyticsFile final : public Analytics {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.old.jsonl";
    static constexpr size_t kMostBytes = size_t{256} * 1024;

    /// `service` tells its lines from those of others that share the file.
    explicit AnalyticsFile(std::string service) : m_service(std::move(service)) {}

    void LogEvent(const std::string& name, const engine::Json& parameters) override;

private:
    std::string m_service;
};

} // namespace services
