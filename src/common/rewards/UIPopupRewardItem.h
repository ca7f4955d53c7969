#pragma once

#include "account/Rewards.h"
#include "common/rewards/UIPopupRewardIcons.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class CDBMail;

/// Shows what the player has just been granted. It grants nothing. Fill it, then show it; icons add up until it hides.
class UIPopupRewardItem final : public UIPopupRewardIcons {
    COMPONENT(UIPopupRewardItem, UIPopupRewardIcons);

public:
    /// An empty title gives the usual one.
    void Set(const Rewards& dicItem, const std::string& strTitle);
    /// Adds what the boxes of these mails turned into.
    void SetExchangeResult(const std::vector<std::shared_ptr<CDBMail>>& listItem, const std::string& strTitle);

    Ref<Button> BtnClose() const { return btnClose; }

protected:
    void OnStart() override;

private:
    void SetTexts(const std::string& strTitle);

    Ref<Label> txtClose;
    Ref<Button> btnClose2;
};

} // namespace game
