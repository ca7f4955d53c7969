#include "engine/content/Resources.h"

#include "check-content/Check.h"
#include "engine/content/Blueprint.h"
#include "engine/core/State.h"
#include "engine/core/World.h"

namespace check {
namespace {

using namespace engine;

void Load(const ResourceFile& file) {
    if (const AssetKind* kind = AssetKind::Of(file)) {
        kind->Get(file.path, true);
    } else if (file.file.extension() != ".xml") {
        return;
    } else if (!Blueprint::IsRootElement(file.Xml().name)) {
        LoadAsset<AssetRecord>(file.path);
    } else if (const Blueprint* blueprint = LoadAsset<Blueprint>(file.path); file.Xml().Text("abstract") != "true") {
        blueprint->Build().DestroyImmediate();
        State<World>().FlushDestroyed();
    }
}

} // namespace

// Every file loads, and every template and scene builds and binds.
CONTENT_CHECK(Resources) {
    for (const ResourceFile& file : Resources::List()) {
        try {
            Load(file);
        } catch (const std::exception& error) {
            const std::string_view problem = error.what();
            problems.push_back(problem.starts_with(file.path) ? std::string(problem)
                                                              : fmt::format("{} (loading {})", problem, file.path));
        }
    }
}

} // namespace check
