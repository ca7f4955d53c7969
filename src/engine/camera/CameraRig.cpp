/*
 * Moves each active rig once a frame: the focus chases the target, the camera's place follows from
 * the focus, and the confiner's correction and the shake are added last. The rigs share one
 * roster, which adds a single step to the `Cameras` phase. Focus and correction carry over between
 * frames, but the shake does not.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// The share of a gap to close in this frame, so that a hundredth is left after `seconds` at any frame rate.
float Damp(float seconds) {
    constexpr float kLeft = 0.01f;
    // With 0.5 seconds and a frame of 0.25, 0.01 to the power of 0.5 leaves 0.1, so the share is
    // 0.9.
    return seconds > 0 ? 1 - std::pow(kLeft, Time::Delta() / seconds) : 1;
}

} // namespace

struct CameraRig::Rigs : Roster<CameraRig> {
    Rigs() {
        Engine::Current().AddStep(Phase::Cameras, [this] { ForEach([](CameraRig& rig) { rig.Step(); }); });
    }
};

REGISTER(CameraRig, target, confiner, offset, distance, damping, softZone);

void CameraRig::OnActivated() {
    State<Rigs>().Add(*this, m_seat);
}

void CameraRig::OnDeactivated() {
    State<Rigs>().Remove(m_seat);
}

void CameraRig::ForcePosition(Vec3 position) {
    m_focus = position.WithY(offset.y);
    m_correction = Vec3::Zero;
    SetPosition(Unconfined());
}

void CameraRig::Step() {
    if (target) {
        const Vec3 wanted = target->Position() + offset;
        m_focus = m_focus ? Chase(*m_focus, wanted) : wanted;
    }
    if (!m_focus) return;

    const Vec3 free = Unconfined();
    const bool isConfined = confiner && confiner->IsRunning();
    // Damping the correction and not the position keeps the chase itself free of the confiner.
    m_correction =
        isConfined ? Vec3::Lerp(m_correction, confiner->Confine(free) - free, Damp(confiner->Damping())) : Vec3::Zero;
    const Vec2 shake = ImpulseSource::Displacement();
    SetPosition(free + m_correction + Rotation() * Vec3{shake.x, shake.y, 0});
}

Vec3 CameraRig::Chase(Vec3 from, Vec3 to) const {
    const Vec3 lag = (from - to) * (1 - Damp(damping));
    const Vec3 right = Owner().Right();
    const Vec3 ahead = Vec3::Cross(right, Vec3::Up).Normalized();
    // The tilt shortens the ground on the screen.
    constexpr float kFlattest = 0.1f;
    // At a `Forward().y` of 0.5 the limit along the ground doubles; `kFlattest` holds it to ten
    // times.
    const float foreshortening = std::max(std::abs(Forward().y), kFlattest);
    const Vec2 limit = Lens().HalfExtent() * softZone * Vec2{1, 1 / foreshortening};
    return to + right * Math::Clamp(Vec3::Dot(lag, right), -limit.x, limit.x) +
           ahead * Math::Clamp(Vec3::Dot(lag, ahead), -limit.y, limit.y) + Vec3::Up * lag.y;
}

} // namespace engine
