#include "app/widgets/UIAbilityItem.h"
#include "engine/content/Register.h"

namespace game {
namespace {

// A switch through which a scene or a template sets something off. Only content names it.

/// Slow motion, until it is told otherwise or hidden. A `stepper` sets the speed in tenths.
class ChangeTimeScale final : public Component {
    COMPONENT(ChangeTimeScale, Component);

public:
    void Slowtime(int perCent) { Time::SetScale(static_cast<float>(perCent) * 0.01f); }

protected:
    void OnStart() override {
        if (stepper)
            stepper->EventChangeValue = [](Ref<UIAbilityItem> item) { Time::SetScale(item->DataValue() * 0.1f); };
    }
    void OnDeactivated() override { Time::SetScale(1); }

private:
    OptionalRef<UIAbilityItem> stepper;
};

REGISTER(ChangeTimeScale, stepper, Slowtime);

} // namespace
} // namespace game
