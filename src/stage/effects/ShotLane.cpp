#include "app/Prelude.h"
#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "engine/render/GroundMark.h"
#include "stage/MainPlayer.h"

namespace game {

/// A bar on the ground that shows where a shot will go. It ends at the first wall or rock, where the shot ends too, and
/// for a shot that is aimed at the player as it leaves, it keeps turning toward the player until then.
class ShotLane final : public Component {
    COMPONENT(ShotLane, Component);

protected:
    void OnActivated() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    void Follow() {
        if (followsPlayer) {
            const Ref<Object> player = MainPlayer();
            const Vec3 toPlayer = player ? (player->Position() - Position()).WithY(0) : Vec3::Zero;
            if (toPlayer.SqrLength() > 0) Owner().SetRotation(Quat::LookRotation(toPlayer));
        }
        const Ref<GroundMark> mark = GetComponent<GroundMark>();
        if (m_length <= 0) m_length = mark->Size().y;
        const RayFilter filter{.maxDistance = m_length, .layers = Layers::Mask({"Map"})};
        const std::optional<RayHit> hit =
            Physics::Raycast(Position().WithY(height), Forward().WithY(0).Normalized(), filter);
        const float length = hit && hit->collider->HasTag(Tags::map_object) ? hit->distance : m_length;
        if (length != mark->Size().y) mark->SetSize({mark->Size().x, length});
    }

    bool followsPlayer = false;
    /// The height at which the shot flies.
    float height = 5.3f;
    /// The bar's whole length, as the content gives it.
    float m_length = 0;
};

REGISTER(ShotLane, followsPlayer, height);

} // namespace game
