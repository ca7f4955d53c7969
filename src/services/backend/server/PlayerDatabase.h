#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace services {

/// The database could not be read or written. What was being changed is as it was before.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DamagedStorage : public StorageError {
public:
    using StorageError::StorageError;
};

/// What a change is safe from once its call has returned.
enum class Durability { AgainstKills, AgainstPowerCuts };

/// The backend's SQLite file: players, how they log in, their data and the gifts that wait for them. Several processes
/// may have it open. Every method may throw a `StorageError`.
class PlayerDatabase {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// A way to log in.
    struct Login {
        std::string kind;
        /// Of the secret, which itself is never stored.
        std::string hash;
    };

    /// With an empty folder it lives in memory.
    PlayerDatabase(const std::filesystem::path& folder, Durability durability);
    /// Whether `folder` holds one that was made as such, with its players; an empty file is none. Changes nothing.
    static bool IsIn(const std::filesystem::path& folder);
    /// Renames the file, so that a fresh one can be made.
    static void MoveAside(const std::filesystem::path& folder);

    /// Makes the changes of `body` all, or, if it throws, none.
    void Transaction(const std::function<void()>& body);

    /// What every call of a player is checked against.
    struct Standing {
        bool banned = false;
        /// Of the player's tickets: only those of the present one are valid.
        int64_t generation = 0;
    };

    void AddPlayer(const std::string& player);
    bool HasPlayer(const std::string& player);
    /// Nothing for a player that is not there.
    std::optional<Standing> StandingOf(const std::string& player);
    /// A ban also ends the player's tickets, for good: lifted, it brings none of them back.
    void SetBanned(const std::string& player, bool banned);

    std::optional<std::string> OwnerOf(const Login& login);
    bool HasLoginOfKind(const std::string& player, const std::string& kind);
    /// Takes the login from whoever has it, and replaces the player's other one of its kind.
    void SetLogin(const std::string& player, const Login& login);

    /// Sorted by key.
    Entries ReadEntries(const std::string& player);
    /// What the player's entries hold, keys and values.
    size_t BytesOf(const std::string& player);
    void WriteEntry(const std::string& player, const std::string& key, const std::string& value);

    /// `gift` is a JSON object.
    void AddGift(const std::string& player, const std::string& gift);
    /// The player's gifts, each by its row, the oldest first. They stay until they are removed.
    Entries ReadGifts(const std::string& player);
    void ReplaceGift(const std::string& player, const std::string& row, const std::string& gift);
    void RemoveGift(const std::string& player, const std::string& row);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Runs a statement, and gives the first two columns of its rows.
    Entries Query(const char* sql, std::initializer_list<std::string> parameters = {});
    void Check(int status);

    std::unique_ptr<sqlite3, Closer> m_database;
};

} // namespace services
