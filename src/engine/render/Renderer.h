#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

class DrawList;

/// What every renderer's appearance can be changed by.
struct Look {
    /// "_BaseColor": multiplies the colours. Its alpha fades.
    Color tint = Color::White;
    /// "_VertexColor": is added to the colours.
    Color added = Color::Black;
    /// "_ShadowColor": of a model's blob shadows.
    Color shadow = {0, 0, 0, 0.68f};
    /// "_Color": of the silhouette that a see-through model shows where something hides it.
    Color silhouette = {0.2f, 0.18f, 0.35f, 1};
    /// "_DissolveValue": from 0, whole, to 1, gone.
    float dissolve = 0;
    /// "_Duration": how far a ground mark is filled, from 0 to 1.
    float fill = 0;
    /// How far a tiled sprite has scrolled, in tiles.
    Vec2 textureOffset;
};

/// A component that cameras see while it runs. Its look is its own: changing it changes no other instance.
class Renderer : public Component {
    COMPONENT(Renderer, Component);

public:
    Color Tint() const { return color; }
    void SetTint(Color tint) { color = tint; }

    /// By one of the names in `Look`, or in a model's palette. Another name is ignored, and reads as black or 0.
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTextureOffset(Vec2 offset) { m_look.textureOffset = offset; }

    Look GetLook() const;

    /// Adds what it shows now. Called only when a picture is made, and changes nothing in the game.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void SetOwnColor(std::string_view name, Color value) {}
    virtual Color OwnColor(std::string_view name) const { return Color::Black; }

    Color color = Color::White;
    /// Among flat things, those with a higher one are drawn later.
    int order = 0;

private:
    /// All but the tint.
    Look m_look;
    RosterSeat m_seat;
};

} // namespace engine
