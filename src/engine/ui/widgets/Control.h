#pragma once

#include "engine/ui/Style.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that the player operates. One that is not interactable still stops the pointer, but does not answer.
class Control : public Widget {
    COMPONENT(Control, Widget);

public:
    /// Its own flag, and that of every `Group` above it.
    bool Interactable() const;
    void SetInteractable(bool answers);
    void SetStyle(const Style& newStyle);

    bool TakesPress() const override { return true; }
    bool IsSelectable() const override { return Interactable(); }

protected:
    explicit Control(std::string_view defaultStyle) : style(&Style::Named(defaultStyle)) {}

    void OnLoaded(Loader& loader) override;
    /// After a change that may call for another style.
    virtual void OnRestyle() {}

    const Style* style;
    bool interactable = true;
};

} // namespace engine
