#pragma once

#include "app/Prelude.h"

namespace game {

/// The mark on the ground where a shot will come down. It is made on first use, and lives as long as its shot.
class LandingMark {
public:
    /// Shows nothing for an empty template.
    void Show(const Template<>& prefab, Vec3 point, float scale);
    /// Fills it, from 0 to 1, as the shot comes nearer.
    void SetProgress(float share) const;
    void Hide() const;
    /// With its shot.
    void Destroy() const;

private:
    Ref<Object> m_object;
};

} // namespace game
