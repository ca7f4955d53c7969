#include "engine/content/Register.h"
#include "units/monsters/common/MonsterMonkey.h"

namespace game {

/// A monkey that its template and graph make tougher; it lobs as the monkey does.
class MonsterMonkeyElite final : public MonsterMonkey {
    COMPONENT(MonsterMonkeyElite, MonsterMonkey);
};

REGISTER(MonsterMonkeyElite);

} // namespace game
