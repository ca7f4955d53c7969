/*
 * Builds the scenes that the stage table names and checks that each stage's zone is in its scene.
 * Where the zone holds a spawn system, every monster in the stage's wave group must find a child
 * there under its spawn point's name. Built scenes are kept by name until the last row has been
 * read, then destroyed.
 */
#include "battle/zones/SpawnSystem.h"
#include "battle/zones/Waves.h"
#include "check-content/checks/tables/RowCheck.h"
#include "engine/content/Blueprint.h"

namespace check {
namespace {

void CheckSpawnPoints(const Data_StageRow& row, const SpawnSystem& points, const RowCheck& check) {
    for (const Data_Wave_GroupRow* wave : _DATA_WAVE_GROUP().Group(row.m_LinkWaveGroup)) {
        for (const Data_Wave_MonRow* monster : MonstersOf(*wave)) {
            if (points.GetChild(monster->m_SpawnPoint)) continue;
            check.That(CELL(m_ZoneName), false,
                       fmt::format("the set {} needs a spawn point {}", wave->m_LinkWaveMon, monster->m_SpawnPoint));
        }
    }
}

} // namespace

// Each stage's scene has its zone, and that zone the points where its waves appear.
CONTENT_CHECK(Zones) {
    std::map<std::string, Ref<Object>> scenes;
    EachRow(problems, _DATA_STAGE(), [&](const Data_StageRow& row, const RowCheck& check) {
        const Blueprint* blueprint = TryLoadAsset<Blueprint>("Scenes/" + row.m_SceneName);
        if (!blueprint) return;
        // A new entry starts null, so the first row to name a scene builds it, and later rows with
        // that scene reuse the object.
        Ref<Object>& scene = scenes[row.m_SceneName];
        if (!scene) scene = &blueprint->Build();

        const Ref<Object> zone = scene->Find(row.m_ZoneName);
        check.That(CELL(m_ZoneName), static_cast<bool>(zone), "the scene has no such zone");
        const Ref<SpawnSystem> points = zone ? zone->GetComponentInChildren<SpawnSystem>(Search::All) : nullptr;
        if (points) CheckSpawnPoints(row, *points, check);
    });
    for (const auto& [name, scene] : scenes) scene->DestroyImmediate();
}

} // namespace check
