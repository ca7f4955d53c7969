#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"

namespace game {

// The creatures whose attack is one shot straight ahead. Their shots and graphs tell them apart.

class MonsterBat final : public MonsterShooter {
    COMPONENT(MonsterBat, MonsterShooter);
};

class MonsterBigBat final : public MonsterShooter {
    COMPONENT(MonsterBigBat, MonsterShooter);
};

class MonsterBug final : public MonsterShooter {
    COMPONENT(MonsterBug, MonsterShooter);
};

class MonsterDog final : public MonsterShooter {
    COMPONENT(MonsterDog, MonsterShooter);
};

class MonsterDoubleImugi final : public MonsterShooter {
    COMPONENT(MonsterDoubleImugi, MonsterShooter);
};

REGISTER(MonsterBat);
REGISTER(MonsterBigBat);
REGISTER(MonsterBug);
REGISTER(MonsterDog);
REGISTER(MonsterDoubleImugi);

} // namespace game
