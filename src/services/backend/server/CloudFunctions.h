#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "services/backend/server/PlayerDatabase.h"

namespace services {

/// The named functions that the game runs on the backend. They act on one player, whatever their arguments name.
class CloudFunctions {
public:
    /// An empty `minimumVersion` lets every version through.
    CloudFunctions(PlayerDatabase& database, std::string player, std::string minimumVersion);

    /// Nothing if there is no such function. Throws a `Refusal` for bad arguments, and has then changed nothing.
    std::optional<engine::Json> Run(const std::string& function, const engine::Json& arguments);

private:
    engine::Json VersionCheck(const engine::Json& arguments) const;
    engine::Json GetUserAllData();
    engine::Json GetPushData();
    engine::Json ConfirmPushData(const engine::Json& arguments);
    engine::Json Store(const PlayerDatabase::Entries& entries);

    PlayerDatabase& m_database;
    std::string m_player;
    std::string m_minimumVersion;
};

} // namespace services
