/*
 * Checks and joins the settings that the older network clients read.
 */
#include "online/legacy/LegacySettings.h"

#include "app/Prelude.h"
#include "engine/platform/Settings.h"

namespace game::LegacySettings {

bool Require(std::initializer_list<std::string_view> names) {
    bool complete = true;
    for (const std::string_view name : names) {
        // The loop goes on after a gap, so one call logs every missing name.
        if (!Settings::Get(name).empty()) continue;
        Log::Error(fmt::format("The setting {} has no value, so nothing is sent.", name));
        complete = false;
    }
    return complete;
}

std::string UrlBelow(std::string_view name, std::string_view path) {
    const std::string& base = Settings::Get(name);
    // Only the end of the base is checked: "a/" and "a" with the path "b" both give "a/b".
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

} // namespace game::LegacySettings
