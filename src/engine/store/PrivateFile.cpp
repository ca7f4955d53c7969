/*
 * Reads and replaces small files in the data folder. A write goes to a draft that is then renamed
 * over the real file, so a failure on the way leaves the old content in place.
 */
#include "engine/store/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/store/Store.h"

namespace engine::PrivateFile {
namespace {

/// Empty for an engine without a data folder.
std::filesystem::path PathOf(std::string_view name) {
    const std::filesystem::path& folder = Engine::Current().Options().dataDir;
    if (folder.empty()) return {};
    // The store makes the folder, and locks it.
    Store::Open();
    return folder / name;
}

} // namespace

std::string Read(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Write(std::string_view name, std::string_view content) {
    const std::filesystem::path path = PathOf(name);
    // With no data folder nothing can be kept, so only a deletion counts as done.
    if (path.empty()) return content.empty();
    std::error_code error;
    if (content.empty()) {
        std::filesystem::remove(path, error);
        return !error;
    }

    const std::string draft = path.string() + ".new";
    // A draft left by an interrupted write would make the exclusive open below fail.
    std::filesystem::remove(draft, error);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A short write counts as failure. The sync comes before the rename, so that the real name is
    // not given to content still on its way to the disk.
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    close(file);
    if (written) std::filesystem::rename(draft, path, error);
    if (written && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

} // namespace engine::PrivateFile
