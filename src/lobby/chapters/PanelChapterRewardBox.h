#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// A box on the chapter card, which reports a tap.
class PanelChapterRewardBox final : public Component {
    COMPONENT(PanelChapterRewardBox, Component);

public:
    Callback<> cbOpenbox;

protected:
    void OnStart() override;

private:
    Ref<Button> btnBox;
};

} // namespace game
