#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// A number or word that floats over the fight for a moment. Its object is a world canvas.
class UIDamageItem final : public Component {
    COMPONENT(UIDamageItem, Component);

public:
    /// Stands left of, on and right of `pos` in turn.
    void Show(Vec3 pos, int dmg, std::string_view frontMsg);
    /// Shows the template's own text.
    void ShowAt(Vec3 pos);
    /// Hides it after that many seconds from now.
    void DisableUI(float fTime);

    /// The monster that the number belongs to, or 0.
    int zoneUnitIndex = 0;

private:
    Task coLive();

    Ref<Label> tm;
    float lifeTime = 1.5f;

    int dirIndex = 0;
};

} // namespace game
