#pragma once

#include "shop/box/UIPopupShopBuyResult.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_BoxItemRow;
struct Data_Shop_Treasure_BoxRow;

/// The section of the treasure box, which opens singly or ten at a time for rubies or keys, and now and then for an ad.
class PanelLobbyShop_Box final : public Component {
    COMPONENT(PanelLobbyShop_Box, Component);

public:
    static constexpr int BOX_INDEX = 201;

    void UpdateUI();
    /// Whether the free box is ready.
    bool LoadActivatedBadge();
    /// Offers the tutorial's box, whose content is fixed. `cb` runs when it has been opened.
    void SetTutorial(Callback<> cb);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    using Drawn = std::vector<const Data_Shop_BoxItemRow*>;

    void ShowRemainingTime();

    /// `count` is 1 or 10. `isRe` is for the result popup's offer to open again, which costs less.
    void Purchase(int count, bool isRe);
    void UseKeys(int count);
    void EventClickPurchaseAds();
    void OpenFreeBox();
    void OpenTutorialBox();
    /// Grants and shows what was drawn. `cb` opens again, and may be empty.
    void EventOpenBox(const Drawn& listItem, UIPopupShopBuyResult::TYPE type, Callback<bool> cb);
    void EventHelp();

    /// Of each list, one is shown at a time.
    std::vector<Ref<Button>> listBtn, listBtn10;
    Ref<Button> btnPurchase, btnPurchaseTickect, btnPurchaseAds, btnTutorialFree;
    Ref<Button> btnPurchase10, btnPurchaseTickect10, btnHelp;
    Ref<Label> txtTitle, txtPrice1, txtPrice10, txtTicketCount, txtTicketCount10, txtRemainTime;
    Ref<Object> goBdgedFree, goRemainTime;

    const Data_Shop_Treasure_BoxRow* row = nullptr;
    /// Until the next free box.
    double dTotalSeconds = 0;
    float fTime = 0;
    /// Set while the tutorial's box is on offer.
    Callback<> m_onTutorialBox;
};

} // namespace game
