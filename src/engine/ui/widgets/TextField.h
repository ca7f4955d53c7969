#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

/// One line of text that the player types while it is selected.
class TextField final : public Control {
    COMPONENT(TextField, Control);

public:
    TextField() : Control("field") {}

    const std::string& Text() const { return text; }
    /// Fires `onChanged` if that is a change.
    void SetText(std::string newText);

    Event<std::string> onChanged, onSubmit;

    void Paint(Painter& painter, Area area) const override;
    void OnKeyboard(const InputEvent& event) override;
    bool TypesText() const override { return true; }

private:
    std::string text;
    /// In characters.
    int maxLength = 32;
    /// Shows a dot for each character.
    bool secret = false;
};

} // namespace engine
