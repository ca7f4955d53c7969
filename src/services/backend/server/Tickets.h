#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/Date.h"

namespace services {

/// What logins hand out, and every other request shows. A ticket carries its player, its expiry and the player's
/// generation, signed with the server's key: the server keeps nothing of a ticket, so that no number of logins,
/// anyone's, can end another's. Raising a player's generation (a ban does) ends every ticket of theirs.
class Tickets {
public:
    static constexpr engine::Span kLifetime = engine::Span::FromDays(30);

    struct Holder {
        std::string player;
        int64_t generation = 0;
    };

    /// Signs with a key of its own, which ends with it: for a server that keeps nothing.
    Tickets();
    /// Signs with the key in `folder`, which it makes there, readable by its owner only, if there is none. Servers
    /// that share the folder accept each other's tickets, and their restarts end none. Throws a `std::runtime_error`
    /// if the key can neither be read nor made.
    explicit Tickets(const std::filesystem::path& folder);

    std::string Issue(const Holder& holder, engine::Date now) const;
    /// Nothing for a ticket that was not signed with this key, or has expired.
    std::optional<Holder> Read(std::string_view ticket, engine::Date now) const;

private:
    std::string Sign(std::string_view text) const;

    std::string m_key;
};

} // namespace services
