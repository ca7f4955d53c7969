#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
class TweenPosition;
class TweenScale;
} // namespace engine

namespace game {

/// A number or word that floats over the fight for a moment. Its object is a world canvas.
class UIDamageItem final : public Component {
    COMPONENT(UIDamageItem, Component);

public:
    /// Stands left of, on and right of `pos` in turn.
    void Show(Vec3 pos, int dmg, std::string_view frontMsg);
    /// Takes `dmg` as its text, to be shown with `ShowAt`.
    void SetNumber(int dmg);
    /// Shows its text: the template's own, or the number set. `onScreen` is in world units at the usual view.
    void ShowAt(Vec3 pos, Vec2 onScreen = {});
    /// The step in the world that moves a text `onScreen` across the screen, given in world units at the usual view.
    static Vec3 WorldStep(Vec2 onScreen);
    /// Where its text is on the screen now, from its own position, in world units at the usual view.
    Vec2 TextNow() const;
    /// Where a number's text stands, as `TextNow`, and how large its opening pop makes it, `age` seconds after it was
    /// shown. Only a number drifts and pops in this reckoning.
    struct Pose {
        Vec2 text;
        float scale = 1;
    };
    Pose PoseAt(float age) const;
    /// Seconds of the game's clock since it was last shown.
    float Age() const;
    /// How old a number is when it has faded.
    float FadedAge() const { return m_fadedAge; }
    /// What its text covers on the screen at its own size, in world units at the usual view, with room for its
    /// outline.
    Vec2 Extent() const { return m_extent; }
    /// Whether it was shown in this frame.
    bool JustShown() const;
    /// The frame in which it was last shown.
    int64_t ShownIn() const { return m_shownIn; }
    /// Whether its text has faded nearly away, though it is still shown.
    bool Faded() const;
    /// Hides it after that many seconds from now.
    void DisableUI(float fTime);

    /// The monster that the number belongs to, or 0.
    int zoneUnitIndex = 0;

private:
    Task coLive();

    Ref<Label> tm;
    float lifeTime = 1.5f;

    int dirIndex = 0;
    /// Measured once, at its first text: the width of a figure and the height of a line, in world units at the usual
    /// view.
    Vec2 m_figure;
    Vec2 m_extent;
    int64_t m_shownIn = -1;
    double m_shownAt = 0;
    float m_fadedAge = 0;
    Ref<TweenPosition> m_drift;
    Ref<TweenScale> m_pop;
};

} // namespace game
