/*
 * Looks up resource files across an ordered list of root folders and reads or parses them. Find
 * returns the first match and List merges the roots, so both let an earlier root hide the same
 * file in a later one. The roots and the parsed documents are shared through State<Library>.
 */
#include "engine/content/Resources.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/State.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Library {
    Library() : roots(Engine::Current().Options().resourceOverlays) {
        roots.push_back(Resources::ShippedFolder() / "resources");
        roots.push_back(Resources::ShippedFolder() / "generated");
    }

    // In order of priority: overlays, then shipped resources, then generated files.
    std::vector<fs::path> roots;
    /// By the file name that their messages give, which the elements point into.
    std::map<std::string, std::optional<Element>> documents;
};

} // namespace

std::string ResourceFile::Read() const {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (!stream || error) throw ContentError(fmt::format("{} cannot be read", file.string()));
    std::string bytes(size, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

const Element& ResourceFile::Xml() const {
    // A map never moves its entries, so `name` stays valid for the elements. If parsing throws,
    // the entry stays empty and the next call tries again.
    auto& [name, document] = *State<Library>().documents.try_emplace(path + ".xml").first;
    if (!document) document = Element::Parse(Read(), name);
    return *document;
}

fs::path Resources::ShippedFolder() {
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(own / "resources") ? own : own.parent_path() / "share/standfast";
}

std::optional<ResourceFile> Resources::Find(std::string_view path, std::string_view extension) {
    // This also refuses a harmless name with two dots in a row, such as "a..b".
    if (path.empty() || path.front() == '/' || path.find("..") != path.npos) return std::nullopt;
    for (const fs::path& root : State<Library>().roots) {
        fs::path file = root / path;
        // Appended, not replaced: "Map.v2" with ".xml" gives "Map.v2.xml", where replace_extension
        // would give "Map.xml".
        file += extension;
        if (std::error_code error; fs::is_regular_file(file, error))
            return ResourceFile{std::string(path), std::move(file)};
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    return file ? std::optional(file->Read()) : std::nullopt;
}

std::vector<ResourceFile> Resources::List(std::string_view folder) {
    std::map<fs::path, fs::path> files;
    for (const fs::path& root : State<Library>().roots) {
        // With an error code, a root that lacks the folder yields no entries instead of throwing.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            // emplace keeps an existing entry, so the earlier root wins.
            if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(root), entry.path());
        }
    }
    std::vector<ResourceFile> all;
    all.reserve(files.size());
    for (const auto& [relative, file] : files) all.push_back({fs::path(relative).replace_extension().string(), file});
    return all;
}

} // namespace engine
