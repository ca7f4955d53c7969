#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Reports what the pointer does on its object, beside any control there.
class PointerEvents final : public Widget {
    COMPONENT(PointerEvents, Widget);

public:
    Event<> onEnter, onExit, onDown, onUp, onClick;
    /// Every frame while its object is the selected one.
    Event<> onSelected;
    /// While something listens, drags come here and do not scroll a list around it.
    Event<PointerState> onDrag;

    bool TakesPress() const override { return true; }
    bool TakesDrag(Vec2) const override { return !onDrag.Empty(); }
    void OnPointerEnter(const PointerState&) override { onEnter.Fire(); }
    void OnPointerExit(const PointerState&) override { onExit.Fire(); }
    void OnPointerDown(const PointerState&) override { onDown.Fire(); }
    void OnPointerUp(const PointerState&) override { onUp.Fire(); }
    void OnClick() override { onClick.Fire(); }
    void OnDrag(const PointerState& pointer) override { onDrag.Fire(pointer); }
    void OnSelectedFrame() override { onSelected.Fire(); }
};

} // namespace engine
