#pragma once

#include <mutex>

#include "engine/core/Callback.h"
#include "engine/json/Json.h"
#include "services/backend/Protocol.h"
#include "services/backend/server/Allowance.h"
#include "services/backend/server/PlayerDatabase.h"
#include "services/backend/server/Tickets.h"

namespace services {

/// The backend itself, the same inside the game and behind HTTP. It needs no engine.
class BackendServer {
public:
    struct Options {
        std::filesystem::path folder;
        Durability durability = Durability::AgainstPowerCuts;
        /// Older games are told to update. Empty: none is.
        std::string minimumVersion;
        std::function<engine::Date()> now;
        /// Hears the player and the function of each call that asks to be noted.
        engine::Callback<const std::string&, const std::string&> onEvent;
        /// For each address that calls, what a flood would spend: logins that fail, and new accounts. A login to an
        /// account that is there, with its secret, spends nothing, as no other call of a player does.
        Allowance::Rate failedLogins{.count = 60, .period = engine::Span::FromMinutes(1)};
        Allowance::Rate accounts{.count = 60, .period = engine::Span::FromHours(1)};
    };

    /// Throws a `StorageError` if the database cannot be opened.
    explicit BackendServer(Options options);

    /// Gives the text of the reply. A request that is refused changes nothing. Safe on any thread. `from` is the
    /// sender's address, which logins are limited by; the game's own backend gives none.
    std::string Serve(const Call& call, const std::string& from = "");

private:
    engine::Json Dispatch(const Call& call, const std::string& from);
    engine::Json Login(const std::string& body, const std::string& from);
    engine::Json Link(const std::string& player, const engine::Json& request);
    engine::Json RunFunction(const std::string& player, const engine::Json& request);
    std::string CreatePlayer(const PlayerDatabase::Login& login);
    /// Refuses as too busy, with when to try again, if `allowance` has nothing left for `from`.
    void Spend(Allowance& allowance, const std::string& from, std::string_view what);
    /// Refuses a ticket of a player who is banned, or is not there, or of an earlier generation.
    void RefuseIfBanned(const std::string& player, int64_t generation);

    Options m_options;
    std::mutex m_mutex;
    PlayerDatabase m_database;
    Tickets m_tickets;
    Allowance m_failedLogins, m_accounts;
};

} // namespace services
