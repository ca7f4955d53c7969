#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// One shot straight ahead is its only attack; its shot and graph tell it apart from the other shooters.
class MonsterLittleBlackghost final : public MonsterShooter {
    COMPONENT(MonsterLittleBlackghost, MonsterShooter);
};

REGISTER(MonsterLittleBlackghost);

} // namespace game
