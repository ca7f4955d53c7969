// Components through which a scene or a template sets something off. Only content names them.

#include "app/popups/UIPopupMessage.h"
#include "app/widgets/UIAbilityItem.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"

namespace game {
namespace {

/// Shows some objects and then hides others, once, as it wakes.
class ActiveSceneObjects final : public Component {
    COMPONENT(ActiveSceneObjects, Component);

protected:
    void OnWake() override {
        for (const Ref<Object>& shown : ActiveLists) shown->SetActive(true);
        for (const Ref<Object>& hidden : UnActiveLists) hidden->SetActive(false);
    }

private:
    std::vector<Ref<Object>> ActiveLists, UnActiveLists;
};

/// Passes on what enters and leaves its object's volume.
class TirggerEvent final : public Component {
    COMPONENT(TirggerEvent, Component);

protected:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter.Fire(&other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit.Fire(&other); }

private:
    using TriggerEvent = Event<Ref<Collider>>;

    TriggerEvent onTriggerEnter, onTriggerExit;
};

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

/// For a developer's button: `onClick="GetNetworkState"`.
class SetTimeScale final : public Component {
    COMPONENT(SetTimeScale, Component);

public:
    void GetNetworkState() { UIPopupMessage::ShowOK(Device::Current().reachable ? "Reachable" : "NotReachable"); }
};

REGISTER(ActiveSceneObjects, ActiveLists, UnActiveLists);
REGISTER(TirggerEvent, onTriggerEnter, onTriggerExit);
REGISTER(ChangeTimeScale, stepper, Slowtime);
REGISTER(SetTimeScale, GetNetworkState);

} // namespace
} // namespace game
