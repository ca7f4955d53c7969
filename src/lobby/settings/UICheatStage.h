#pragma once

#include "app/Prelude.h"

namespace game {

/// Makes a button of the debug panel pick the chapter or the stage of its number.
class UICheatStage final : public Component {
    COMPONENT(UICheatStage, Component);

public:
    /// 0 until picked.
    struct Choice {
        int Chapter = 0, Stage = 0;
    };
    static Choice& Picked() { return State<Choice>(); }

    /// Writes it on the button too.
    void SetIndex(int index);
    void OnClickChapter() { Picked().Chapter = nSelectIndex; }
    void OnClickStage() { Picked().Stage = nSelectIndex; }

private:
    int nSelectIndex = 0;
};

} // namespace game
