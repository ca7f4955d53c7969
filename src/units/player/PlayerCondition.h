#pragma once

namespace game {

enum class Condition { SLOW, DAMAGE_DOT };

/// A timed status on the player.
struct PlayerCondition {
    Condition m_condition = Condition::SLOW;
    /// For `SLOW`, what is added to the speed.
    float m_fValue = 0;
    /// The seconds left.
    float m_fTime = 0;

    /// Returns whether it still lasts.
    bool UpdateTime(float dt) { return (m_fTime -= dt) > 0; }
};

} // namespace game
