#include "app/popups/UIPopupMessage.h"
#include "engine/content/Register.h"
#include "engine/platform/Device.h"

namespace game {
namespace {

// A switch through which a scene or a template sets something off. Only content names it.

/// For a developer's button: `onClick="GetNetworkState"`.
class SetTimeScale final : public Component {
    COMPONENT(SetTimeScale, Component);

public:
    void GetNetworkState() { UIPopupMessage::ShowOK(Device::Current().reachable ? "Reachable" : "NotReachable"); }
};

REGISTER(SetTimeScale, GetNetworkState);

} // namespace
} // namespace game
