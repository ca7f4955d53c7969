#pragma once

#include "app/Prelude.h"

namespace game {

/// Keeps note of where its rectangle is on the screen.
class UIChapterInfo final : public Component {
    COMPONENT(UIChapterInfo, Component);

public:
    /// As of this frame, with z at 0.
    Vec3 pos;

protected:
    void OnFrame() override;
};

} // namespace game
