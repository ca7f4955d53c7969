#pragma once

#include "account/ShopRecords.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;
class UIListItem;
struct Data_Shop_CommoonRow;
struct Data_Shop_Item_GroupRow;
struct Data_Shop_MileageRow;

/// The section of the day's offers: each can be bought once, one is free, one is at half price, and an ad draws them
/// anew. Offline it shows a made-up list that cannot be bought.
class PanelLobbyShop_Item final : public Component {
    COMPONENT(PanelLobbyShop_Item, Component);

public:
    void Show();
    void OnLocalize();
    /// Whether the wait for the next refresh is over.
    bool LoadActivatedBadge();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Load();
    void UpdateItemList_Connected();
    void UpdateItemList_Disconnect();
    void UpdateReset();
    void ShowResetButton(bool enabled, const std::string& caption);
    int RefreshesLeft() const;
    /// Whether a tap may act. One that finds the offline list still showing only brings up the real one.
    bool IsOpenForBusiness();

    void EventClickGet(int select);
    void BuyItem();
    void EventClickReset();
    void OnResetEarned();
    void EventClickMileageInfo();
    void EventClickGetMileageReward();

    std::vector<Ref<UIListItem>> itemLists;
    Ref<Button> btnResetAd, btnMileageInfo, btnGetMileageReward;
    Ref<Object> imgBtnResetAd, goBtnResetLock, goBdgedFree, goMileageRewardEffect;
    Ref<Label> txtLocTitle, txtLocBtnInit, txtRemainTime, txtMileageTitle, txtMileage;
    Ref<Slider> sMileage;
    Ref<PanelLobbyShop_Package_Item> mileageReward;
    /// Of `txtRemainTime`, once no refresh is left.
    Color spentColor = Color::White;

    std::optional<ShopItemRecord> jsonData;
    std::optional<ShopItemMileageRecord> jsonMileageData;
    const Data_Shop_CommoonRow* rowCommon = nullptr;
    const Data_Shop_MileageRow* mileageData = nullptr;
    bool m_showsPreview = true;

    // The purchase that is being confirmed.
    const Data_Shop_Item_GroupRow* row = nullptr;
    int nSelectIndex = 0;
    bool m_isSale = false;

    /// Whether the list may be refreshed now.
    bool isFree = false;
    float elapsedTime = 0;
};

} // namespace game
