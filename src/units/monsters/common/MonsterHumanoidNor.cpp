#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// One shot straight ahead is its only attack; its shot and graph tell it apart from the other shooters.
class MonsterHumanoidNor final : public MonsterShooter {
    COMPONENT(MonsterHumanoidNor, MonsterShooter);
};

REGISTER(MonsterHumanoidNor);

} // namespace game
