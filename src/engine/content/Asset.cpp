/*
 * Finds resource files by asset class and path, loads each on first use and keeps the result in a
 * cache shared by all kinds. `Get` and `Exists` both go through `FindEntry`, which remembers the
 * file before anything is loaded from it. Registration fills the list of kinds that
 * `AssetKind::Of` searches.
 */
#include "engine/content/Asset.h"

#include "engine/content/Register.h"
#include "engine/content/Resources.h"
#include "engine/core/State.h"

namespace engine {
namespace {

constexpr std::string_view kXml = ".xml";

/// Filled before `main` and constant from then on.
std::vector<const AssetKind*>& Kinds() {
    static std::vector<const AssetKind*> kinds;
    return kinds;
}

struct Cache {
    struct Entry {
        ResourceFile file;
        // Keeps the deleter of the class that was loaded, although the type is erased.
        std::shared_ptr<void> asset;
        bool loading = false;
    };

    /// Only files that exist have an entry.
    std::map<const AssetKind*, std::map<std::string, Entry, std::less<>>> entries;
};

std::optional<ResourceFile> FindFile(const AssetKind& kind, std::string_view path) {
    if (kind.formats.empty()) return Resources::Find(path, kXml);
    for (const std::string_view format : kind.formats) {
        // A root element such as "Model" only leads to an XML file here; whether its root fits is
        // checked in `Get`. `Exists` therefore accepts an XML file with another root.
        if (auto file = Resources::Find(path, format.starts_with('.') ? format : kXml)) return file;
    }
    return std::nullopt;
}

Cache::Entry* FindEntry(const AssetKind& kind, std::string_view path) {
    auto& entries = State<Cache>().entries[&kind];
    if (const auto found = entries.find(path); found != entries.end()) return &found->second;
    auto file = FindFile(kind, path);
    // A missing file is not remembered, so it is searched for again each time.
    return file ? &entries.emplace(path, Cache::Entry{std::move(*file)}).first->second : nullptr;
}

bool Lists(const AssetKind& kind, const ResourceFile& file) {
    const std::string format = file.file.extension() == kXml ? file.Xml().name : file.file.extension().string();
    // A kind without formats lists nothing, so `AssetKind::Of` never returns one.
    return std::ranges::find(kind.formats, format) != kind.formats.end();
}

} // namespace

bool AssetKind::Register(const AssetKind& kind) {
    Kinds().push_back(&kind);
    return true;
}

const AssetKind* AssetKind::Of(const ResourceFile& file) {
    for (const AssetKind* kind : Kinds()) {
        if (Lists(*kind, file)) return kind;
    }
    return nullptr;
}

bool AssetKind::Exists(std::string_view path) const {
    return FindEntry(*this, path) != nullptr;
}

void* AssetKind::Get(std::string_view path, bool required) const {
    Cache::Entry* entry = FindEntry(*this, path);
    if (!entry) {
        if (required) Faults::Report(fmt::format("missing resource: there is no {} \"{}\"", name, path));
        return nullptr;
    }
    if (entry->asset) return entry->asset.get();

    // `load` may ask for further assets and so come back to this path. The flag turns that endless
    // loop into an error.
    if (entry->loading) throw ContentError(fmt::format("{} includes itself", path));
    if (!formats.empty() && !Lists(*this, entry->file))
        entry->file.Xml().Fail(fmt::format("a {} was expected here", name));
    entry->loading = true;
    try {
        entry->asset = load(entry->file);
    } catch (...) {
        // Without this, the next attempt would be told that the file includes itself and not what
        // is wrong with it.
        entry->loading = false;
        throw;
    }
    return entry->asset.get();
}

void detail::ThrowNoAsset(std::string_view kind, std::string_view path) {
    throw Fault(fmt::format("used the {} \"{}\", which is not there", kind, path));
}

REGISTER(AssetRecord);
REGISTER_ASSET(AssetRecord);

std::unique_ptr<AssetRecord> AssetRecord::Load(const ResourceFile& file) {
    Loader loader;
    auto record = loader.Create<AssetRecord>(file.Xml());
    loader.Finish();
    // For "settings/Layers.xml" this is "Layers".
    record->m_name = file.file.stem();
    return record;
}

} // namespace engine
