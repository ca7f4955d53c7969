#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// A creature whose attack is one shot straight ahead; its shot and graph tell it apart from the other shooters.
class MonsterBigBat final : public MonsterShooter {
    COMPONENT(MonsterBigBat, MonsterShooter);
};

REGISTER(MonsterBigBat);

} // namespace game
