#include "engine/content/Register.h"
#include "stage/FollowPosition.h"
#include "stage/MainPlayer.h"

namespace game {

/// Moves its object to the top of its scene, and has it follow the player.
class SetParentNull final : public Component {
    COMPONENT(SetParentNull, Component);

protected:
    void OnWake() override { Owner().SetParent(nullptr); }
    void OnStart() override;
};

REGISTER(SetParentNull);

void SetParentNull::OnStart() {
    const Ref<FollowPosition> follower = Owner().AddComponent<FollowPosition>();
    if (const Ref<Object> player = MainPlayer()) follower->target = player;
}

} // namespace game
