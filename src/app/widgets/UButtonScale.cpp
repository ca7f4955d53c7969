/*
 * Tweens a control between its resting scale and two larger ones. The pointer's events and
 * activation all lead to `OnPress`, which picks the factor and begins the tween. Merely entering a
 * control that is not selected leaves it at rest.
 */
#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/PointerEvents.h"

namespace game {
namespace {

/// Swells a control while it is pressed or selected.
class UButtonScale final : public Component {
    COMPONENT(UButtonScale, Component);

public:
    using Requires = PointerEvents;

protected:
    void OnStart() override {
        // A second run would add the handlers again and might take a swollen scale for the resting
        // one.
        if (std::exchange(mStarted, true)) return;
        const auto eventTrigger = GetComponent<PointerEvents>();
        eventTrigger->onEnter.Add(this, [this] { OnHover(IsSelected()); });
        eventTrigger->onExit.Add(this, [this] { OnHover(false); });
        eventTrigger->onDown.Add(this, [this] { OnPress(true, IsSelected()); });
        eventTrigger->onUp.Add(this, [this] { OnPress(false, IsSelected()); });
        if (!tweenTarget) tweenTarget = &Owner();
        // Each factor multiplies this resting scale and not the current one, so repeated presses
        // do not add up.
        mScale = tweenTarget->LocalScale();
    }

    void OnActivated() override {
        // Before `OnStart` the resting scale is not known yet.
        if (mStarted) OnHover(IsSelected());
    }

    void OnDeactivated() override {
        const auto tween = mStarted && tweenTarget ? tweenTarget->GetComponent<TweenScale>() : nullptr;
        if (!tween) return;
        // Goes back to rest at once, or the control would return at the size where its tween was
        // cut off.
        tweenTarget->SetLocalScale(mScale);
        tween->SetEnabled(false);
    }

private:
    bool IsSelected() const { return Pointer::Selected() == tweenTarget; }
    void OnHover(bool isOver) { OnPress(false, isOver); }
    void OnPress(bool isPressed, bool isOn) {
        if (!Enabled()) return;
        // Pressed goes before selected: at a resting scale of 2, the defaults give 2.1 while
        // pressed and 2.2 while selected.
        const Vec3 factor = isPressed ? pressed : isOn ? hover : Vec3::One;
        TweenScale::Begin(*tweenTarget, duration, mScale * factor).ease = Ease::InOut;
    }

    OptionalRef<Object> tweenTarget;
    Vec3 hover = Vec3::One * 1.1f;
    Vec3 pressed = Vec3::One * 1.05f;
    float duration = 0.2f;

    Vec3 mScale;
    bool mStarted = false;
};

REGISTER(UButtonScale, tweenTarget, hover, pressed, duration);

} // namespace
} // namespace game
