#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// A creature whose attack is one shot straight ahead; its shot and graph tell it apart from the other shooters.
class MonsterBat final : public MonsterShooter {
    COMPONENT(MonsterBat, MonsterShooter);
};

REGISTER(MonsterBat);

} // namespace game
