#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Element.h"

namespace engine {

/// A file under one of the resource folders.
struct ResourceFile {
    /// As content names it, without the extension: "Prefabs/Pet/PetBase".
    std::string path;
    std::filesystem::path file;

    std::string Read() const;
    /// The root element. Parsed once, and kept as long as the engine.
    const Element& Xml() const;
};

/// Finds files by resource path: in the engine's overlay folders first, then among the shipped ones.
namespace Resources {

/// Holds the shipped "resources" and "generated" folders: the executable's own folder, or its installed data folder.
std::filesystem::path ShippedFolder();

/// `extension` includes its dot. A path that would leave the resource folders finds nothing.
std::optional<ResourceFile> Find(std::string_view path, std::string_view extension);
std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
/// Every file below `folder`, sorted by path.
std::vector<ResourceFile> List(std::string_view folder = {});

} // namespace Resources
} // namespace engine
