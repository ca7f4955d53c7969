#pragma once

#include "common/rewards/UIPopupRewardIcons.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

struct Data_RewardRow;

/// The base of the popups that list a group of the reward table, with a button to take it or only to close.
class UIPopupRewardGroup : public UIPopupRewardIcons {
    COMPONENT(UIPopupRewardGroup, UIPopupRewardIcons);

public:
    using RewardRows = std::vector<const Data_RewardRow*>;
    using GetCallback = Callback<const RewardRows&>;

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

    /// False, with nothing changed, if the group has no rows.
    bool SetGroup(int group, bool isCanGet, GetCallback callback);
    /// For icons that are no table's rows. `onGet` runs when they are taken.
    void SetOwnList(Callback<> onGet);

private:
    void Offer(bool isCanGet, GetCallback callback);
    void OnClickGet();

    Ref<Button> btnGet, btnOK;
    Ref<Object> goOk, goGet;

    RewardRows m_listReward;
    GetCallback cbGet;
};

} // namespace game
