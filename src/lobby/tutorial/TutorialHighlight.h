#pragma once

#include "app/Prelude.h"
#include "engine/math/Area.h"

#include <array>
#include <span>

namespace engine {
class Rect;
}

namespace game {

/// A frame, a hand and a hint that point at a control. It follows the control, takes no tap itself, and shows nothing
/// while the control is hidden or covered.
class TutorialHighlight final : public Component {
    COMPONENT(TutorialHighlight, Component);

public:
    /// What it points at now, if anything.
    Ref<Rect> Pointed() const { return ActiveInHierarchy() ? m_pointed : nullptr; }
    /// What the hand's drawing covers on the screen as it bobs: its finger, then its palm and cuff.
    std::array<Area, 2> HandCovers() const;

protected:
    void OnActivated() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    /// Which side of the target the hint stands on, and how much farther than the hand needs; how far the hand's
    /// tip stands from the middle of that side, and how far the hand leans out from upright, in degrees.
    struct Placement {
        bool isAbove = false;
        float offset = 0;
        float slide = 0;
        float lean = 0;
    };
    /// Where the hand stands on the side of the target that the hint takes, and how it leans.
    struct HandPlace {
        float slide = 0;
        float lean = 0;
        float cost = 0;
    };

    void Follow();
    void PointAt(const Rect& control);
    /// Where the hint hides the least of the other controls and texts, near the target. It is worked out again
    /// only when the target moves, or grows or shrinks by more than a pulse.
    Placement Place(const Rect& control, Vec2 middle, Vec2 size);
    /// Where on the edge at `edge` the hand hides the least, its tip staying over the target.
    HandPlace PlaceHand(Vec2 edge, float halfWidth, bool isAbove, std::span<const Area> inSight) const;
    /// The hand's turn for a place on the target's upper or lower edge.
    static float HandTurn(bool isAbove, float lean);
    /// The drawing's parts in the hand's own space, over its bob.
    std::array<Area, 2> HandParts() const;
    /// A short hint is only as wide as its text, up to the width the layout gives it.
    void FitHint();

    /// A path of names, as in "Inventory/btnSort". It is looked for in every frame, since lists remake their items.
    std::string target;
    /// What to point at, without the hint, while the target is out of reach: the controls that lead to it.
    std::vector<std::string> ways;
    Ref<Object> pointer;
    Ref<Rect> frame, hand, hint;

    Ref<Rect> m_pointed;
    Placement m_placement;
    Area m_placedFor, m_placedIn;
    Vec2 m_placedHint;
    float m_widestHint = 0;
};

} // namespace game
