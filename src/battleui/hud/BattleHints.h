#pragma once

#include "app/Prelude.h"
#include "engine/math/Area.h"

namespace engine {
class Rect;
}

namespace game {

/// Keeps the battle's hints clear of the player, the bar over it, the stick, the floor's obstacles and the texts,
/// controls and pictures over the fight, near where each was laid out, which is by what it is about: there while that
/// is clear, else where it stands while that still is, else at the nearest clear place up or down the screen. A hint
/// is a group: its text and its pictures (an arrow, a hand) move together, as one.
class BattleHints final : public Component {
    COMPONENT(BattleHints, Component);

public:
    /// Where the player shows on the screen, from the ring at its feet to the top of the bar over it; empty while none
    /// is in play.
    static Area PlayerArea();
    /// Where each obstacle of the floor in play lies on the screen.
    static std::vector<Area> ObstacleAreas();

protected:
    void OnAfterFrame() override;

private:
    /// Where what `hint` shows lies: a text or a box by its rectangle, a picture by its drawing over the whole way it
    /// moves.
    static std::vector<Area> Showing(const Rect& hint);
    /// Moves `hint` off what should stay in sight, to the nearest clear place from `home`, its own.
    void Place(Rect& hint, Vec2 home, const std::vector<Area>& inSight) const;

    std::vector<Ref<Rect>> hints;

    std::vector<Vec2> m_homes;
};

} // namespace game
