// Small motions for scenery and drops. Only content names them.

#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

/// Lays its object's +z upright, turned anew about the vertical each time it is shown.
class RandomRotate final : public Component {
    COMPONENT(RandomRotate, Component);

protected:
    void OnActivated() override { SetRotation(Quat::Euler(-90, static_cast<float>(Random::Range(0, 360)), 0)); }
};

/// Spins about the vertical.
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

/// Spins about its own axes, by `rotate` times `speed` degrees a second.
class RotateItem final : public Component {
    COMPONENT(RotateItem, Component);

protected:
    void OnFrame() override { Owner().Rotate(rotate * (Time::Delta() * speed)); }

private:
    Vec3 rotate;
    float speed = 0;
};

/// Scrolls a tiled sprite slowly, as flowing water.
class OffsetAnimation final : public Component {
    COMPONENT(OffsetAnimation, Component);

protected:
    void OnFrame() override {
        constexpr float kTilesPerSecond = 0.05f;
        fTime += Time::Delta();
        render->SetTextureOffset({0, fTime * kTilesPerSecond});
    }

private:
    Ref<Renderer> render;
    float fTime = 0;
};

REGISTER(RandomRotate);
REGISTER(Rotate);
REGISTER(RotateItem, rotate, speed);
REGISTER(OffsetAnimation, render);

} // namespace
} // namespace game
