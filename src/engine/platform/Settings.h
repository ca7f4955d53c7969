#pragma once

#include <string>
#include <string_view>

/// What differs between deployments: service addresses, keys, links. They come from resources/settings/Deployment.xml,
/// overlaid by the file in the engine's options.
namespace engine::Settings {

/// Reads the files now, if they are not read yet. Throws a `ContentError` for a bad one.
void Load();
/// Empty for a setting without a value. A name that the shipped file does not list is a fault.
const std::string& Get(std::string_view name);
/// In place of what the files say, as a command-line option does.
void Override(std::string_view name, std::string value);

} // namespace engine::Settings
