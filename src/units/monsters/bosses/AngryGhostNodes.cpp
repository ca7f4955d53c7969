#include "units/monsters/bosses/MonsterAngryGhost.h"

#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "stage/CameraManger.h"

namespace game {

class BossAngryGhostAction : public TreeAction {
    REFLECT(BossAngryGhostAction, TreeAction);

protected:
    MonsterAngryGhost& Boss() const { return *GetComponent<MonsterAngryGhost>(); }
    Ref<Object> Target() const { return GetParameters().Get<Ref<Object>>("Target"); }
};

/// Has the ghost grow its lob. It must come before each throw.
class ActionAngryGhostInit final : public BossAngryGhostAction {
    REFLECT(ActionAngryGhostInit, BossAngryGhostAction);

protected:
    void OnStart() override {
        Boss().InitBullet();
        Finish();
    }
};

/// A dash the way the ghost faced, while it looks at the target. It ends after `_MaxTime`, or `_StoppingDistance` short
/// of the player or a wall.
class BossAngryGhostPattern2 final : public BossAngryGhostAction {
    REFLECT(BossAngryGhostPattern2, BossAngryGhostAction);

protected:
    void OnStart() override {
        if (!Target()) return Finish(false);
        elapsed = 0;
        forward = Boss().Forward();
        Boss().BeginTrail();
        Owner().LookAt(Target()->Position());
    }

    void OnExecute() override {
        elapsed += Time::Delta();
        if (elapsed >= _MaxTime.Get() || IsBlocked()) return Exit();
        Boss().Agent()->Move(forward * (kHaste * _SpeedCurve.Evaluate(elapsed) * _Speed.Get() * Time::Delta()));
    }

private:
    static constexpr float kHaste = 1.45f;
    /// How far above and ahead of the ghost it feels for obstacles.
    static constexpr float kProbeOffset = 10;

    bool IsBlocked() const {
        const Vec3 origin = Boss().Position() + (Vec3::Up + Boss().Forward()) * kProbeOffset;
        return std::ranges::any_of(Physics::SphereCastAll(origin, _Radius.Get(), forward), [this](const RayHit& hit) {
            const bool counts = hit.collider->HasTag(Tags::Player) || hit.collider->HasTag(Tags::map_object);
            return counts && hit.distance < _StoppingDistance.Get();
        });
    }

    void Exit() {
        Boss().EndTrail();
        CameraManger::Shake(1);
        Finish();
    }

    Value<float> _MaxTime = 10, _Speed = 10, _Radius = 14, _StoppingDistance;
    /// A factor on the speed, by the second.
    Value<Curve> _SpeedCurve;

    float elapsed = 0;
    Vec3 forward;
};

REGISTER(BossAngryGhostAction);
REGISTER(ActionAngryGhostInit);
REGISTER(BossAngryGhostPattern2, _MaxTime, _Speed, _Radius, _SpeedCurve, _StoppingDistance);

} // namespace game
