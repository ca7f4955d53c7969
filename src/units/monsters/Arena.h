#pragma once

#include "app/Face.h"
#include "app/Prelude.h"

namespace engine {
class NavObstacle;
}

namespace game {

class MonsterBase;

/// The floor in play, as its monsters see it. The battle's zones fill it in, so that monsters know the floor by this
/// face alone; without them there is no floor, and every call gives nothing.
class Arena : public Face<Arena> {
public:
    virtual ~Arena() = default;

    /// The floor's own object, or null between floors.
    virtual Ref<Object> Floor() { return {}; }
    /// What monsters steer around on the floor.
    virtual std::vector<Ref<NavObstacle>> Obstacles() { return {}; }
    /// Makes a monster, without stats, that counts toward the floor. Empty if the key makes none, or off a floor.
    virtual Ref<MonsterBase> CreateMonster(const std::string& monsterIndex, Vec3 pos, Quat rot = {}) { return {}; }
    /// Shows a monster that has its stats, readies it and gives it its bar.
    virtual void Release(MonsterBase& monster) {}
    /// Numbers the floor's monsters from 1, as they appear.
    virtual int TakeUnitIndex() { return 0; }
};

} // namespace game
