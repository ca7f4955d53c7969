#pragma once

#include <optional>
#include "app/Prelude.h"

namespace game {

/// Draws the points of a rain of rocks: the first on the player, the others over the four quarters of the arena.
class RockField {
public:
    struct Shape {
        int rocks = 0;
        /// How far beyond the centre they may fall.
        int reach = 0;
        /// A point nearer than this to an earlier one is dropped.
        float spacing = 0;
    };

    /// Centred on the zone's "tsmAttack3Center", or in a zone without one on `fallback`.
    RockField(Shape shape, Vec3 fallback);

    /// The next of the shape's points; nothing for one that is dropped.
    std::optional<Vec3> Next();

private:
    Vec3 Draw(int slot) const;

    Shape m_shape;
    Vec3 Attack3Center;
    /// One for each draw so far; the origin for those that were dropped.
    std::vector<Vec3> arrayPoint;
};

} // namespace game
