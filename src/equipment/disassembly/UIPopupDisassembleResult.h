#pragma once

#include "account/Rewards.h"
#include "common/rewards/UIPopupRewardIcons.h"

namespace game {

/// Lists what a disassembly has returned.
class UIPopupDisassembleResult final : public UIPopupRewardIcons {
    COMPONENT(UIPopupDisassembleResult, UIPopupRewardIcons);

public:
    struct Params : IParams {
        Rewards returns;
    };

protected:
    void OnShow(const IParams* p) override;
};

} // namespace game
