#pragma once

#include <filesystem>
#include <memory>

#include "services/backend/Transport.h"

namespace services {

class BackendServer;

/// The backend inside the game, on a file of its own in the data folder and on the engine's clock. A call is served on
/// the main thread when its reply is due, which takes well under a frame and keeps a played script repeatable.
class LocalTransport final : public Transport {
public:
    /// With an empty folder the backend keeps everything in memory.
    explicit LocalTransport(std::filesystem::path folder);
    ~LocalTransport() override;

    std::future<std::string> Send(Call call) override;

private:
    std::string Serve(const Call& call);
    void Open();

    std::filesystem::path m_folder;
    std::unique_ptr<BackendServer> m_server;
};

} // namespace services
