#pragma once

#include "app/Prelude.h"

namespace game {

/// A picture that pops out of a point, rests, flies to a target and destroys itself.
class UIIconMove final : public Component {
    COMPONENT(UIIconMove, Component);

public:
    /// Under an object of a canvas, at its middle, and too small to be seen until it moves.
    static Ref<UIIconMove> Create(const std::string& path, Ref<Object> parent);
    void Set(const std::string& strPath, Ref<Object> parent);

    /// From where it is, to a point on the screen.
    void StartMove(Vec2 vTarget);

private:
    Task coMove(Vec2 vTarget);
};

} // namespace game
