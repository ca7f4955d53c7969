#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// A switch through which a scene or a template sets something off. Only content names it.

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

REGISTER(TirggerEvent, onTriggerEnter, onTriggerExit);

} // namespace
} // namespace game
