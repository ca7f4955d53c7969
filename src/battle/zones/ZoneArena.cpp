/*
 * Lets monsters reach the zone in play through the Arena interface, without knowing the zone
 * manager. Each call that needs a zone looks it up afresh, so a change of zone takes effect at
 * once. With no zone, the answers are null or an empty list, while Release and TakeUnitIndex work
 * without one.
 */
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/nav/NavObstacle.h"
#include "units/monsters/Arena.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

/// The monsters' face of the zone in play.
class ZoneArena final : public Arena {
public:
    Ref<Object> Floor() override {
        const Ref<MapZone> zone = MapZoneManager::PlayZone();
        return zone ? &zone->Owner() : nullptr;
    }
    std::vector<Ref<NavObstacle>> Obstacles() override {
        const Ref<MapZone> zone = MapZoneManager::PlayZone();
        return zone ? zone->GetObstacle() : std::vector<Ref<NavObstacle>>();
    }
    Ref<MonsterBase> CreateMonster(const std::string& monsterIndex, Vec3 pos, Quat rot) override {
        const Ref<MapZone> zone = MapZoneManager::PlayZone();
        return zone ? zone->CreateMonster(monsterIndex, pos, rot) : nullptr;
    }
    void Release(MonsterBase& monster) override { MapZone::Release(monster); }
    int TakeUnitIndex() override { return MapZone::TakeUnitIndex(); }
};

// Runs during static initialisation. The arena is a function static, so it outlives the lambda
// that hands it to Arena::Set.
const bool kSet = [] {
    static ZoneArena arena;
    Arena::Set(arena);
    return true;
}();

} // namespace
} // namespace game
