#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/Store.h"

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The SQLite file behind the store, its last good copy, and the lock that keeps a second game off the folder.
class SaveFile {
public:
    /// Reads the save into `values`. Throws a `StartupError` if the folder is taken or cannot be used.
    SaveFile(const std::filesystem::path& folder, StoredValues& values);

    /// Writes these keys in one transaction; one that `values` lacks is deleted. Returns what kept it from the disk.
    Store::Trouble Write(const StoredValues& values, const std::set<std::string, std::less<>>& keys);

    /// Copies the committed log into the save file and syncs it: some milliseconds of waiting for the disk, which a
    /// scene load hides. Commits do it themselves only when the log has grown large.
    void FoldLog();

    /// What the player should be told about a damaged save; normally empty.
    const std::string& Notice() const { return m_notice; }

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int m_descriptor;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Returns false if the file is damaged.
    bool Open(StoredValues& values);
    /// Why a write failed with this status of SQLite's: the fault that a test gave, or what the folder says to a write.
    Store::Trouble Diagnose(int status) const;
    std::filesystem::path MoveAside();
    void MakeCopy();

    FolderLock m_lock;
    std::filesystem::path m_path;
    std::filesystem::path m_copy;
    std::unique_ptr<sqlite3, Closer> m_database;
    std::string m_notice;
    /// Pages in the log since it was last folded.
    int m_logPages = 0;
};

} // namespace engine
