/*
 * Converts points between the world, the viewport and the screen for a view without perspective,
 * and finds the running cameras. The screen conversions go through the viewport ones, and all of
 * them take their scale from `HalfExtent`, which depends on `PixelArea`. `Main` and `All` look
 * only through the roster, which a camera joins in `OnActivated` and leaves in `OnDeactivated`.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <limits>

#include "engine/content/Register.h"
#include "engine/core/State.h"
#include "engine/render/Screen.h"

namespace engine {

REGISTER(Camera, size, far, order, layers, background, embedded, ground);

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    State<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!main && camera.Owner().HasTag("MainCamera")) main = &camera;
    });
    return main;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> all;
    State<Roster<Camera>>().ForEach([&](Camera& camera) { all.push_back(&camera); });
    // The sort is stable, so cameras of equal order keep their order in the roster.
    std::ranges::stable_sort(all, {}, &Camera::order);
    return all;
}

void Camera::OnActivated() {
    State<Roster<Camera>>().Add(*this, m_seat);
}

void Camera::OnDeactivated() {
    State<Roster<Camera>>().Remove(m_seat);
}

Area Camera::PixelArea() const {
    // An empty area counts as unset, because its width and height serve as divisors in the
    // conversions.
    return m_pixelArea && !m_pixelArea->IsEmpty() ? *m_pixelArea : Screen::Bounds();
}

Vec2 Camera::HalfExtent() const {
    const Area pixels = PixelArea();
    // A size of 80 on 900 by 1600 pixels gives 45 and 80.
    return {size * pixels.width / pixels.height, size};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Rotation().Inverse() * (point - Position());
    const Vec2 extent = HalfExtent() * 2;
    return {seen.x / extent.x + 0.5f, seen.y / extent.y + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 extent = HalfExtent() * 2;
    return Position() + Rotation() * Vec3{(point.x - 0.5f) * extent.x, (point.y - 0.5f) * extent.y, point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    const Area pixels = PixelArea();
    return {pixels.x + seen.x * pixels.width, pixels.y + seen.y * pixels.height, seen.z};
}

Area Camera::WorldToScreen(Vec3 center, Vec3 extent) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar}, high{-kFar, -kFar};
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                // Without perspective, the outermost points of the box on the screen are always
                // among its eight corners, however the camera is turned.
                const Vec3 corner = WorldToScreen(center + Vec3{x * extent.x, y * extent.y, z * extent.z});
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
                high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
            }
        }
    }
    return Area::Between(low, high);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Area pixels = PixelArea();
    return ViewportToWorld({(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z});
}

Vec3 Camera::ScreenToGround(Vec2 point, float height) const {
    const Vec3 origin = ScreenToWorld({point.x, point.y, 0});
    const Vec3 forward = Forward();
    constexpr float kLevel = 1e-5f;
    // A level view never reaches another height, and the division below would blow up, so the
    // point is simply put at that height.
    if (std::abs(forward.y) < kLevel) return origin.WithY(height);
    // From a height of 100 with `forward.y` at -0.5, the height 0 is 200 units along the view. The
    // distance may also be negative, which gives a point behind the camera.
    return origin + forward * ((height - origin.y) / forward.y);
}

} // namespace engine
