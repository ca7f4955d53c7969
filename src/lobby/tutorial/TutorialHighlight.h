#pragma once

#include "app/Prelude.h"
#include "app/navigation/PANEL.h"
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
    /// What the hint and the hand should leave in sight: where a control or a line of text shows on the screen, and
    /// what hiding all of that costs, less for what a list has scrolled partly out of view. A line is as good as hidden
    /// once any of it is.
    struct InSight {
        Area area;
        float weight = 1;
        bool isText = false;
    };

    /// What it points at now, if anything.
    Ref<Rect> Pointed() const { return ActiveInHierarchy() ? m_pointed : nullptr; }
    /// What the frame goes around: what it points at, or the control that a marker it points at stands for.
    Ref<Rect> Shown() const;
    /// What the hand's drawing covers on the screen as it bobs: its finger, then its palm and cuff; nothing while it is
    /// hidden.
    std::vector<Area> HandCovers() const;

protected:
    void OnActivated() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    /// Where the hand's tip stands, from the middle of the target, and how it is turned from pointing up, in degrees.
    struct HandPlace {
        Vec2 tip;
        float turn = 0;
        /// How much smaller than its picture the hand is drawn.
        float scale = 1;
        float cost = 0;
        /// Whether it hides some of a text or a control, wherever it goes.
        bool hides = false;
        /// What its drawing covers on the screen, as it bobs.
        std::array<Area, 2> covers{};
    };
    /// Which side of the target the hint stands on, how much farther than the hand needs (less than nothing where it
    /// stands nearer, or beside the target), and how far aside from the middle; and the hand's place.
    struct Placement {
        bool isAbove = false;
        float offset = 0;
        float shift = 0;
        HandPlace hand;
        /// The hint's size, which may wrap its text in more lines, or in smaller letters, to find room.
        Vec2 hintSize;
        bool isShrunk = false;
    };
    /// A size the hint may take, what taking it costs, and whether its letters are smaller than its style's.
    struct HintSize {
        Vec2 size;
        float cost = 0;
        bool isShrunk = false;
    };

    void Follow();
    /// Whether the hint belongs on the page shown now.
    bool IsOnItsPage() const;
    void PointAt();
    /// The control that a marker stands for, or else `pointed` itself.
    static Ref<Rect> StandsFor(const Ref<Rect>& pointed);
    /// What the frame goes around: the control, and what of its own sticks out of it, such as a price's badge.
    Area Framed(const Rect& control) const;
    /// Where the hint hides the least of the other controls and texts, near the target. It is worked out again
    /// only when the target moves, or grows or shrinks by more than a pulse.
    Placement Place(const Rect& control, Area target, Vec2 middle, Vec2 size);
    /// Where on the edges of a target of `size` the hand hides the least, its tip staying over the target: on the
    /// hint's side, or where that would hide a text, on the left or the right; from the frame or a little inside it.
    HandPlace PlaceHand(Vec2 size, bool isAbove, std::span<const InSight> inSight) const;
    /// The drawing's parts in the hand's own space, over its bob.
    std::array<Area, 2> HandParts() const;
    /// The sizes the hint may take: only as wide as its text, up to the width the layout gives it; and for a crowded
    /// screen narrower, in more lines, or in smaller letters.
    std::vector<HintSize> HintSizes();

    /// A path of names, as in "Inventory/btnSort". It is looked for in every frame, since lists remake their items.
    std::string target;
    /// What to point at, without the hint, while the target is out of reach: the controls that lead to it.
    std::vector<std::string> ways;
    /// The lobby's pages on which the hint shows, by name, as in "MAIN"; on any other the frame and the hand point
    /// alone. Empty for every page.
    std::vector<std::string> pages;
    /// What the hint explains of the target, if it is about one part of it, such as its cost: a path below the
    /// target, as in "cost". The hint stands as near it as it can.
    std::string about;
    Ref<Object> pointer;
    Ref<Rect> frame, hand, hint;

    Ref<Rect> m_pointed;
    Placement m_placement;
    Area m_placedFor, m_placedIn;
    std::string m_placedText;
    PANEL m_placedOnPage = PANEL::TOTAL;
    float m_widestHint = 0;
    Vec2 m_hintSizeSet;
};

} // namespace game
