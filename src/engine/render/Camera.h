#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Area.h"
#include "engine/math/Color.h"

namespace engine {

/// Shows the world along its object's +z, without perspective. Screen points are as in `Screen`.
class Camera final : public Component {
    COMPONENT(Camera, Component);

public:
    /// The first running camera whose object is tagged "MainCamera". May be empty.
    static Ref<Camera> Main();
    /// The running cameras, in the order they draw.
    static std::vector<Camera*> All();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }
    /// Half the width and half the height of the view, in world units.
    Vec2 HalfExtent() const;
    float FarDistance() const { return far; }
    /// Where blob shadows fall: the height of the object `ground`, or 0.
    float GroundHeight() const { return ground ? ground->Position().y : 0; }

    LayerMask CullingMask() const { return layers; }
    void SetCullingMask(LayerMask mask) { layers = mask; }
    /// What it fills its view with first. Clear by default, which leaves what was drawn before.
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    /// The pixels it draws into: the whole screen unless set.
    Area PixelArea() const;
    void SetPixelArea(Area pixels) { m_pixelArea = pixels; }
    /// An embedded camera is left out of the screen's drawing: a widget draws it, with `DrawCamera`.
    bool IsEmbedded() const { return embedded; }
    void SetEmbedded(bool isEmbedded) { embedded = isEmbedded; }

    /// In a screen or viewport point, z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The part of the screen that a box in the world, `extent` either way of `center` along the world's axes, shows
    /// in.
    Area WorldToScreen(Vec3 center, Vec3 extent) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The viewport runs from 0 0 at the bottom left of the view to 1 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// The point at `height` that a screen point shows.
    Vec3 ScreenToGround(Vec2 point, float height = 0) const;
    float PixelsPerUnit() const { return PixelArea().height / (2 * size); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float size = 80;
    float far = 3000;
    /// Cameras with a higher one draw later.
    int order = 0;
    LayerMask layers = LayerMask::All();
    Color background = Color::Clear;
    bool embedded = false;
    OptionalRef<Object> ground;

    std::optional<Area> m_pixelArea;
    RosterSeat m_seat;
};

} // namespace engine
