#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/store/Statement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";

/// Beyond this many pages in the log, a commit folds it into the save, even mid-play, so that it cannot grow for ever.
constexpr int kMostLogPages = 4000;

// The exclusive lock spares WAL its shared-memory file, which a full disk would have no room for. The log is not folded
// into the save every thousand pages, as SQLite would: that copies and syncs the file, a pause of a frame or more on a
// real disk, so it waits for a scene load (see `SaveFile::FoldLog`).
constexpr const char* kPrepare = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 0;
    CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;)";

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int ReadAll(sqlite3* database, StoredValues& values) {
    Statement check(database, "PRAGMA quick_check");
    if (!check.NextRow()) return check.Status();
    if (check.Text(0) != "ok") return SQLITE_CORRUPT;

    Statement rows(database, "SELECT key, value FROM store");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
    return rows.Status() == SQLITE_DONE ? SQLITE_OK : rows.Status();
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

} // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) throw StartupError(fmt::format("The save folder {} cannot be opened.", folder.string()));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    close(m_descriptor);
    throw StartupError(fmt::format("The game is already running on {}. Close it, or use --data-dir.", folder.string()));
}

SaveFile::FolderLock::~FolderLock() {
    close(m_descriptor);
}

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const fs::path& folder, StoredValues& values)
    : m_lock(folder), m_path(folder / "save.db"), m_copy(folder / "save.last-good.db") {
    // SQLite would take an emptied or vanished file for a new save, and the good copy would then be replaced by it.
    const bool lost = !HasContent(m_path) && HasContent(m_copy);
    if (lost || !Open(values)) {
        const fs::path aside = MoveAside();
        if (HasContent(m_copy)) fs::copy_file(m_copy, m_path);
        const bool restored = HasContent(m_path) && Open(values);
        if (!restored) {
            MoveAside();
            Open(values);
        }
        m_notice = fmt::format("Your save could not be read. What was left of it is kept as {}. The game starts {}.",
                               aside.string(), restored ? "from the last good copy" : "anew");
    }
    MakeCopy();
}

bool SaveFile::Open(StoredValues& values) {
    // Made here, and not by SQLite, so that only its owner can read it.
    if (!fs::exists(m_path)) close(open(m_path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));

    sqlite3* database = nullptr;
    int status = sqlite3_open(m_path.c_str(), &database);
    // Opening an existing save needs no room on the disk, but a folder that can be written to.
    if (const auto& fault = Engine::Current().Options().saveFault; fault && *fault == EROFS) status = SQLITE_IOERR;
    m_database.reset(database);
    // Closing a damaged save must not fold its log into it, or delete the log.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (status == SQLITE_OK) status = Execute(database, kPrepare);
    // It stands in for the automatic fold, which the pragma above turned off, and only counts.
    sqlite3_wal_hook(
        database,
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &m_logPages);
    if (status == SQLITE_OK) status = ReadAll(database, values);
    if (status == SQLITE_OK) {
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return true;
    }

    values.clear();
    m_database.reset();
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) return false;
    // Nothing says that the save is bad, so it stays where it is.
    const std::string folder = m_path.parent_path().string();
    switch (Diagnose(status)) {
        case Store::Trouble::ReadOnly:
            throw StartupError(fmt::format(
                "The save folder {} cannot be written to. Let the game write there, or name another with --data-dir.",
                folder));
        case Store::Trouble::DiskFull:
            throw StartupError(
                fmt::format("The disk that holds {} is full. Free some space on it and start the game again.", folder));
        case Store::Trouble::None: break;
    }
    throw StartupError(fmt::format("The save {} cannot be opened: {}.", m_path.string(), sqlite3_errstr(status)));
}

fs::path SaveFile::MoveAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside.string() + kLogSuffix); ++number) {
        aside = m_path.parent_path() / fmt::format("save.damaged-{}.db", number);
    }
    for (const char* suffix : {kLogSuffix, ""}) {
        if (fs::exists(m_path.string() + suffix)) fs::rename(m_path.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

void SaveFile::MakeCopy() {
    // Made under another name first: a kill or a full disk leaves the previous copy whole.
    const std::string fresh = m_copy.string() + ".new";
    std::error_code ignored;
    fs::remove(fresh, ignored);
    fs::remove(fresh + "-journal", ignored);
    Statement copy(m_database.get(), "VACUUM INTO ?");
    copy.Bind(1, fresh);
    if (!copy.Run()) return;
    fs::permissions(fresh, fs::perms::owner_read | fs::perms::owner_write, ignored);
    fs::rename(fresh, m_copy, ignored);
}

Store::Trouble SaveFile::Write(const StoredValues& values, const std::set<std::string, std::less<>>& keys) {
    if (const auto& fault = Engine::Current().Options().saveFault; fault && *fault) return Diagnose(SQLITE_IOERR_WRITE);
    sqlite3* database = m_database.get();
    Statement put(database, "INSERT OR REPLACE INTO store VALUES (?, ?)");
    Statement erase(database, "DELETE FROM store WHERE key = ?");
    const auto write = [&](const std::string& key) {
        const auto found = values.find(key);
        Statement& statement = found == values.end() ? erase : put;
        statement.Bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
        return statement.Run();
    };
    if (Execute(database, "BEGIN") == SQLITE_OK && std::ranges::all_of(keys, write) &&
        Execute(database, "COMMIT") == SQLITE_OK) {
        if (m_logPages > kMostLogPages) FoldLog();
        return Store::Trouble::None;
    }
    const int status = sqlite3_extended_errcode(database);
    Execute(database, "ROLLBACK");
    // A folder that takes the trial's page may have had no room for the commit's pages a moment before.
    const Store::Trouble trouble = Diagnose(status);
    return trouble == Store::Trouble::None ? Store::Trouble::DiskFull : trouble;
}

Store::Trouble SaveFile::Diagnose(int status) const {
    if (const auto& fault = Engine::Current().Options().saveFault; fault && *fault) {
        return *fault == ENOSPC ? Store::Trouble::DiskFull : Store::Trouble::ReadOnly;
    }
    if ((status & 0xff) == SQLITE_FULL) return Store::Trouble::DiskFull;
    if ((status & 0xff) == SQLITE_READONLY) return Store::Trouble::ReadOnly;
    // SQLite says little more than "disk I/O error": a small file of its own says which.
    const fs::path trial = m_path.parent_path() / ".can-write";
    const int descriptor = open(trial.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const char page[4096] = {};
    const bool written = descriptor >= 0 && write(descriptor, page, sizeof page) == sizeof page;
    const int error = written ? 0 : errno;
    if (descriptor >= 0) close(descriptor);
    unlink(trial.c_str());
    if (written) return Store::Trouble::None;
    return error == EROFS || error == EACCES || error == EPERM ? Store::Trouble::ReadOnly : Store::Trouble::DiskFull;
}

void SaveFile::FoldLog() {
    // The commits are in the log already, so a fold that fails loses nothing: the next one does it.
    if (m_logPages > 0 && Execute(m_database.get(), "PRAGMA wal_checkpoint(PASSIVE)") == SQLITE_OK) m_logPages = 0;
}

} // namespace engine
