#include "battle/scene/FollowPosition.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(FollowPosition, target);

} // namespace game
