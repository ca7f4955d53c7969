/*
 * Copies the state of the battle into the Parameters of the same object once a frame. The stick
 * goes in before the target, because FeedTarget reads the "isTouch" that FeedStick has just set.
 * OnAnimationAttack works from outside that round: it switches the target search off and starts
 * the cool-down, and nothing in this class switches the search on again.
 */
#include "engine/content/Register.h"
#include "engine/graph/Parameters.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Stick.h"
#include "units/RunRecord.h"
#include "units/Targeting.h"
#include "units/player/states/PlayerFSM.h"

namespace game {

/// Feeds a graph that steers a character by parameters alone: its place, the stick, a cool-down, a target in sight, and
/// "isClear" once the run is won.
class PlayerGraphParameters final : public Component {
    COMPONENT(PlayerGraphParameters, Component);

public:
    using Requires = Parameters;

protected:
    void OnFrame() override;

private:
    static constexpr float kCoolDownSeconds = 2;

    void OnAnimationAttack();
    /// The one set, else the scene's: a template cannot name the stick of the battle's screen.
    Ref<Stick> Joystick() const { return joystick ? Ref<Stick>(joystick) : Stick::Current(); }
    void FeedStick(Parameters& parameters, Stick& stick) const;
    void FeedTarget(Parameters& parameters) const;
    bool CanSee(const MonsterBase& monster) const;

    OptionalRef<Stick> joystick;
    float m_attackElapsed = 0;
};

REGISTER(PlayerGraphParameters, joystick, OnAnimationAttack);

void PlayerGraphParameters::OnFrame() {
    Parameters& parameters = *GetComponent<Parameters>();
    parameters.Set("position", Position());
    // The clamp makes the count end on exactly 0, which is written once before this block falls
    // silent.
    if (m_attackElapsed > 0) {
        m_attackElapsed = std::max(0.0f, m_attackElapsed - Time::Delta());
        parameters.Set("attackCoolDown", m_attackElapsed);
    }
    if (const Ref<Stick> stick = Joystick()) FeedStick(parameters, *stick);
    // While this is off, "target" and "isTarget" keep their last values.
    if (parameters.Get<bool>("isUpdateTarget")) FeedTarget(parameters);
    parameters.Set("isClear", RunRecord::IsCleared());
}

void PlayerGraphParameters::OnAnimationAttack() {
    GetComponent<Parameters>()->Set("isUpdateTarget", false);
    m_attackElapsed = kCoolDownSeconds;
}

void PlayerGraphParameters::FeedStick(Parameters& parameters, Stick& stick) const {
    const Vec2 push = stick.Value();
    parameters.Set("isTouch", stick.IsTouch());
    parameters.Set("joystick_factor", std::max(std::abs(push.x), std::abs(push.y)));
    // Without a touch "joystick_dir" keeps its last value, so "isTouch" tells whether it is
    // current.
    if (stick.IsTouch() && Camera::Main()) {
        // Already multiplied by the frame time, so it is a step for this frame and not a speed.
        parameters.Set("joystick_dir", PlayerFSM::OnGround(push, Position()) * Time::Delta());
    }
}

void PlayerGraphParameters::FeedTarget(Parameters& parameters) const {
    auto target = parameters.Get<Ref<Object>>("target");
    if (target) {
        const Ref<UnitBase> unit = target->GetComponent<UnitBase>();
        // A target is held until the stick is touched or it dies, even when it goes out of sight.
        // A new one is sought in the next frame at the earliest.
        if (parameters.Get<bool>("isTouch") || !unit || !unit->IsAlive()) target = nullptr;
    } else if (const auto seen = NearestMonster(Position(), [this](const auto& monster) { return CanSee(monster); })) {
        target = &seen->Owner();
    }
    parameters.Set("target", target);
    parameters.Set("isTarget", static_cast<bool>(target));
}

bool PlayerGraphParameters::CanSee(const MonsterBase& monster) const {
    if (!monster.IsAlive()) return false;
    // What the ray hits must be the monster's own object, so a wall in between hides it.
    const auto hit = Physics::Raycast(Position(), monster.Position() - Position());
    return hit && &hit->collider->Owner() == &monster.Owner();
}

} // namespace game
