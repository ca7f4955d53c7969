#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Writes a key's text into a label each time its object is shown. A label's own `key` is shorter, and also follows a
/// change of language; this is for a label that code writes other texts into in between.
class UITextLocalize final : public Component {
    COMPONENT(UITextLocalize, Component);

protected:
    void OnActivated() override;

private:
    std::string strBody;
    Ref<Label> txtBody;
};

} // namespace game
