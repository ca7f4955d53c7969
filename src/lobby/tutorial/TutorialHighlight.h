#pragma once

#include "app/Prelude.h"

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

protected:
    void OnActivated() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    void Follow();
    void PointAt(const Rect& control);

    /// A path of names, as in "Inventory/btnSort". It is looked for in every frame, since lists remake their items.
    std::string target;
    /// What to point at, without the hint, while the target is out of reach: the controls that lead to it.
    std::vector<std::string> ways;
    Ref<Object> pointer;
    Ref<Rect> frame, hand, hint;

    Ref<Rect> m_pointed;
};

} // namespace game
