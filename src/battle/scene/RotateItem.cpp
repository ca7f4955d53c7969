#include "app/Prelude.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Spins about its own axes, by `rotate` times `speed` degrees a second. Only content names it.
class RotateItem final : public Component {
    COMPONENT(RotateItem, Component);

protected:
    void OnFrame() override { Owner().Rotate(rotate * (Time::Delta() * speed)); }

private:
    Vec3 rotate;
    float speed = 0;
};

REGISTER(RotateItem, rotate, speed);

} // namespace
} // namespace game
