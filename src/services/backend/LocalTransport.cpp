/*
 * Serves calls in-process through deferred futures: the work runs in whichever thread first waits
 * for the reply or gets it. The server is opened by the first call served, not by the constructor.
 * The futures point back to this transport, so it must still exist when they are run.
 */
#include "services/backend/LocalTransport.h"

#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "services/backend/server/BackendServer.h"

namespace services {

using namespace engine;

LocalTransport::LocalTransport(std::filesystem::path folder) : m_folder(std::move(folder)) {}

LocalTransport::~LocalTransport() = default;

std::future<std::string> LocalTransport::Send(Call call) {
    return std::async(std::launch::deferred, [this, call = std::move(call)] { return Serve(call); });
}

std::string LocalTransport::Serve(const Call& call) {
    try {
        // A failed opening leaves `m_server` null, so the next call tries again.
        if (!m_server) Open();
    } catch (const StorageError& error) {
        return ErrorReply({ErrorCode::ServiceUnavailable, error.what()});
    }
    return m_server->Serve(call);
}

void LocalTransport::Open() {
    const BackendServer::Options options{.folder = m_folder,
                                         .durability = Durability::AgainstKills,
                                         .minimumVersion = Settings::Get("backend.minimumVersion"),
                                         .now = Clock::SystemDate};
    try {
        m_server = std::make_unique<BackendServer>(options);
    } catch (const DamagedStorage&) {
        // It holds only copies of the save, and must not keep the player out of the game.
        PlayerDatabase::MoveAside(m_folder);
        // A second failure is not caught here; it passes on to `Serve`.
        m_server = std::make_unique<BackendServer>(options);
    }
}

} // namespace services
