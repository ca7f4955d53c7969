#pragma once

#include "common/rewards/UIPopupRewardGroup.h"

namespace game {

class CDBMail;

/// Lists a reward group, or what the mails that were taken at once held.
class UIPopupRewardList final : public UIPopupRewardGroup {
    COMPONENT(UIPopupRewardList, UIPopupRewardGroup);

public:
    /// Show it only if this returns true.
    bool Set(int nRewardIndex, bool isCanGet, GetCallback callback) {
        return SetGroup(nRewardIndex, isCanGet, std::move(callback));
    }
    /// Its button then goes on to what the boxes among them turned into. Always true.
    bool Set(const std::vector<std::shared_ptr<CDBMail>>& rewardList);
};

} // namespace game
