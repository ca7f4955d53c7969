#include "app/Prelude.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Lays its object's +z upright, turned anew about the vertical each time it is shown: scenery and drops lie so. Only
/// content names it.
class RandomRotate final : public Component {
    COMPONENT(RandomRotate, Component);

protected:
    void OnActivated() override { SetRotation(Quat::Euler(-90, static_cast<float>(Random::Range(0, 360)), 0)); }
};

REGISTER(RandomRotate);

} // namespace
} // namespace game
