#pragma once

#include "app/Prelude.h"

namespace game {

/// The developers' shortcuts. The settings panel keeps them hidden; the layout's buttons call these actions.
class UICheatPanel final : public Component {
    COMPONENT(UICheatPanel, Component);

public:
    /// Sets gold and rubies to a fortune, and adds chips and equipment.
    void GetCash();
    void RaiseLevel();
    void GetEnergy();
    /// At the chapter and stage that `UICheatStage` has picked, for no energy.
    void StartStage();

protected:
    void OnWake() override;

private:
    /// Their buttons become the pickers, numbered from 1.
    Ref<Object> tsmChapter, tsmStage;
};

} // namespace game
