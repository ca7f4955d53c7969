#include "app/Prelude.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Spins scenery or a drop about the vertical. Only content names it.
class Rotate final : public Component {
    COMPONENT(Rotate, Component);

protected:
    void OnStart() override { angle = Rotation().EulerAngles(); }
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 100;
        angle.y = Math::Repeat(angle.y + Time::Delta() * kDegreesPerSecond, 360);
        SetRotation(Quat::Euler(angle));
    }

private:
    Vec3 angle;
};

REGISTER(Rotate);

} // namespace
} // namespace game
