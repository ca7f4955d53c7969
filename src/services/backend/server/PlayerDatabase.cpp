/*
 * Keeps players, their logins, entries and gifts in one SQLite file, or in memory if the folder is
 * empty. The constructor opens it, checks it for damage, and only then makes or extends its
 * tables. After that the methods are single statements run through `Query`, which binds text,
 * gives back rows as pairs of text and lets `Check` turn a failed status into an exception. Steps
 * that must succeed or fail together belong in one `Transaction`.
 */
#include "services/backend/server/PlayerDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/store/Statement.h"

namespace services {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "backend.db";
constexpr const char* kDamagedFile = "backend.damaged.db";
/// How long to wait for another process that is writing.
constexpr int kBusyMilliseconds = 2000;

constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, banned INTEGER NOT NULL DEFAULT 0,
                                        generation INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS logins (hash TEXT PRIMARY KEY, kind TEXT, player TEXT, UNIQUE (player, kind));
    CREATE TABLE IF NOT EXISTS entries (player TEXT, key TEXT, value TEXT, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY, player TEXT, gift TEXT);
    CREATE INDEX IF NOT EXISTS gifts_of_player ON gifts (player);
    COMMIT;)";

/// Made here, and not by SQLite, so that only its owner can read it.
std::string CreatePrivately(const fs::path& folder) {
    std::error_code error;
    // True only if the folder was made just now: one that was there already keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    const fs::path file = folder / kFile;
    // SQLite gives its journals the permissions of the database file, so this mode covers them
    // too.
    if (!fs::exists(file, error)) close(open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return file;
}

} // namespace

void PlayerDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PlayerDatabase::PlayerDatabase(const fs::path& folder, Durability durability) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(folder.empty() ? ":memory:" : CreatePrivately(folder).c_str(), &database);
    // Owned before the status is looked at, since SQLite usually hands out a handle even when
    // opening fails, and it must be closed.
    m_database.reset(database);
    Check(status);
    // Set first, so that the statements below wait for another process too.
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    Query(durability == Durability::AgainstPowerCuts ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Query("PRAGMA journal_mode = WAL");
    // Gives the one row "ok" for a sound file, and otherwise describes the damage. Reported as
    // `SQLITE_CORRUPT`, it becomes a `DamagedStorage`.
    if (Query("PRAGMA quick_check").front().first != "ok") Check(SQLITE_CORRUPT);
    Check(sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr));
    // A file made before tickets had generations.
    Transaction([&] {
        // `IF NOT EXISTS` leaves an old table as it is, so the column is added here. Looked up
        // inside the transaction, lest two processes both find it missing and the second fail to
        // add it.
        if (Query("SELECT 1 FROM pragma_table_info('players') WHERE name = 'generation'").empty())
            Query("ALTER TABLE players ADD COLUMN generation INTEGER NOT NULL DEFAULT 0");
    });
}

bool PlayerDatabase::IsIn(const fs::path& folder) {
    std::error_code absent;
    if (!fs::is_regular_file(folder / kFile, absent)) return false;
    // Opened without creating, and only read: an empty file or another program's database is left as it is.
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2((folder / kFile).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (status != SQLITE_OK) return false;
    sqlite3_stmt* statement = nullptr;
    // SQLite reads the file only now, so this is where one that is no database fails.
    if (sqlite3_prepare_v2(opened, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'players'", -1,
                           &statement, nullptr) != SQLITE_OK)
        return false;
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    // Must come before `database` is closed on return: SQLite won't close a connection that still
    // has statements.
    sqlite3_finalize(statement);
    return found;
}

void PlayerDatabase::MoveAside(const fs::path& folder) {
    std::error_code absent;
    // The journals move along, as a new database must not find the old one's log beside it. A file
    // that is absent is passed over, and an earlier damaged one is replaced.
    for (const std::string suffix : {"", "-wal", "-shm"})
        fs::rename(folder / (kFile + suffix), folder / (kDamagedFile + suffix), absent);
}

void PlayerDatabase::Transaction(const std::function<void()>& body) {
    // Takes the write lock at once, so that what `body` reads can't be changed by another process
    // before it writes. Transactions don't nest: a second `BEGIN` fails.
    Query("BEGIN IMMEDIATE");
    try {
        body();
        Query("COMMIT");
    } catch (...) {
        // Not through `Query`, which could throw and hide the first error. SQLite may have rolled
        // back by itself already.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PlayerDatabase::AddPlayer(const std::string& player) {
    Query("INSERT INTO players (id) VALUES (?)", {player});
}

bool PlayerDatabase::HasPlayer(const std::string& player) {
    return !Query("SELECT 1 FROM players WHERE id = ?", {player}).empty();
}

std::optional<PlayerDatabase::Standing> PlayerDatabase::StandingOf(const std::string& player) {
    const Entries rows = Query("SELECT banned, generation FROM players WHERE id = ?", {player});
    if (rows.empty()) return std::nullopt;
    return Standing{.banned = rows.front().first != "0", .generation = std::stoll(rows.front().second)};
}

void PlayerDatabase::SetBanned(const std::string& player, bool banned) {
    // A ban raises the generation and lifting it does not: from 3, a ban gives 4, lifting it
    // leaves 4, and the next ban gives 5.
    Query("UPDATE players SET banned = ?, generation = generation + ? WHERE id = ?",
          {banned ? "1" : "0", banned ? "1" : "0", player});
}

std::optional<std::string> PlayerDatabase::OwnerOf(const Login& login) {
    const Entries rows = Query("SELECT player FROM logins WHERE hash = ?", {login.hash});
    return rows.empty() ? std::nullopt : std::optional(rows.front().first);
}

bool PlayerDatabase::HasLoginOfKind(const std::string& player, const std::string& kind) {
    return !Query("SELECT 1 FROM logins WHERE player = ? AND kind = ?", {player, kind}).empty();
}

void PlayerDatabase::SetLogin(const std::string& player, const Login& login) {
    // Replaces on either key: the player's former login of this kind goes, and so does the row of
    // whoever held this hash before.
    Query("INSERT OR REPLACE INTO logins VALUES (?, ?, ?)", {login.hash, login.kind, player});
}

PlayerDatabase::Entries PlayerDatabase::ReadEntries(const std::string& player) {
    return Query("SELECT key, value FROM entries WHERE player = ? ORDER BY key", {player});
}

// Cast to blobs because `length` counts characters in text: "é" takes two bytes in UTF-8. The sum
// over no rows is null, hence the `coalesce`.
size_t PlayerDatabase::BytesOf(const std::string& player) {
    const char* sql =
        "SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM entries WHERE player = "
        "?";
    return std::stoull(Query(sql, {player}).front().first);
}

void PlayerDatabase::WriteEntry(const std::string& player, const std::string& key, const std::string& value) {
    Query("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", {player, key, value});
}

void PlayerDatabase::AddGift(const std::string& player, const std::string& gift) {
    Query("INSERT INTO gifts (player, gift) VALUES (?, ?)", {player, gift});
}

PlayerDatabase::Entries PlayerDatabase::ReadGifts(const std::string& player) {
    // The row's id comes first, as text, for `ReplaceGift` and `RemoveGift`. SQLite may give a
    // removed last row's id to a later gift, so ids shouldn't be kept for long.
    return Query("SELECT id, gift FROM gifts WHERE player = ? ORDER BY id", {player});
}

void PlayerDatabase::ReplaceGift(const std::string& player, const std::string& row, const std::string& gift) {
    // Naming the player too keeps one player's call from touching another's gift. If nothing
    // matches, nothing changes and no error is raised.
    Query("UPDATE gifts SET gift = ? WHERE id = ? AND player = ?", {gift, row, player});
}

void PlayerDatabase::RemoveGift(const std::string& player, const std::string& row) {
    Query("DELETE FROM gifts WHERE id = ? AND player = ?", {row, player});
}

PlayerDatabase::Entries PlayerDatabase::Query(const char* sql, std::initializer_list<std::string> parameters) {
    engine::Statement statement(m_database.get(), sql);
    int index = 0;
    // SQLite counts its placeholders from 1.
    for (const std::string& parameter : parameters) statement.Bind(++index, parameter);
    Entries rows;
    while (statement.NextRow()) rows.emplace_back(statement.Text(0), statement.Text(1));
    // The loop also ends when a step fails, so the status is checked before the rows are given
    // out.
    Check(statement.Status());
    return rows;
}

void PlayerDatabase::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const std::string problem = fmt::format("{}: {}", kFile, sqlite3_errstr(status));
    // Kept apart from failures such as a locked file or a full disk, which don't mean that the
    // file itself is damaged.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedStorage(problem);
    throw StorageError(problem);
}

} // namespace services
