/*
 * Keeps one table of named texts: the shipped deployment file first, then the overlay from the
 * engine's options, then overrides made while running. The shipped file fixes which names exist,
 * so the later layers can change values but not add names.
 */
#include "engine/platform/Settings.h"

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/State.h"

namespace engine::Settings {
namespace {

struct SettingsFile {
    ASSET(SettingsFile);

    std::map<std::string, std::string, std::less<>> values;
};

template <class Visitor>
void ForEachSetting(const Element& root, Visitor visit) {
    for (const Element& setting : root.children) {
        setting.AllowOnly({"name", "value"});
        visit(setting, setting.Require<std::string>("name"), std::string(setting.Text("value")));
    }
}

REGISTER_ASSET(SettingsFile, "Settings");

std::unique_ptr<SettingsFile> SettingsFile::Load(const ResourceFile& file) {
    auto settings = std::make_unique<SettingsFile>();
    ForEachSetting(file.Xml(), [&](const Element&, const std::string& name, std::string value) {
        // A name listed twice in one file keeps its last value.
        settings->values[name] = std::move(value);
    });
    return settings;
}

// Works on a copy of the loaded asset, so neither the overlay nor an override changes the asset
// itself.
struct InForce : SettingsFile {
    InForce() : SettingsFile(*Asset<SettingsFile>("settings/Deployment")) {
        const std::string overlay = Engine::Current().Options().settingsFile;
        if (overlay.empty()) return;
        const Element root = Element::Parse(ResourceFile{.file = overlay}.Read(), overlay);
        ForEachSetting(root, [&](const Element& setting, const std::string& name, std::string value) {
            // Catches a misspelt name in the overlay, which would otherwise leave the shipped
            // value in force unnoticed.
            if (!values.contains(name))
                setting.Fail(fmt::format("there is no setting {}; see settings/Deployment.xml", name));
            values[name] = std::move(value);
        });
    }

    std::string& At(std::string_view name) {
        const auto found = values.find(name);
        if (found == values.end())
            throw Fault(fmt::format("there is no setting {}; list it in settings/Deployment.xml", name));
        return found->second;
    }
};

} // namespace

void Load() {
    State<InForce>();
}

// The reference is to the stored text itself, so a later `Override` of the same name shows through
// it.
const std::string& Get(std::string_view name) {
    return State<InForce>().At(name);
}

void Override(std::string_view name, std::string value) {
    State<InForce>().At(name) = std::move(value);
}

} // namespace engine::Settings
