#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
class Tween;
} // namespace engine

namespace game {

class UIShopBuyResultItem;
struct Data_Shop_BoxItemRow;
struct Data_Shop_Treasure_BoxRow;

/// Opens a treasure box with some ceremony, and offers to open another. What it shows has been granted already.
class UIPopupShopBuyResult final : public UIPopupBase {
    COMPONENT(UIPopupShopBuyResult, UIPopupBase);

public:
    /// What the box was paid with.
    enum class TYPE { CASH, KEY, FREE };

    static constexpr int kTen = 10;

    /// Shows the popup. `keyType` is the box's key item.
    void Set(TYPE type, int keyType, const Data_Shop_Treasure_BoxRow& row,
             std::vector<const Data_Shop_BoxItemRow*> listItem, bool isReOpen);

    /// Called with true, after the popup has hidden, if the player wants another.
    Callback<bool> cbBuy;

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { Time::SetScale(1); }

private:
    std::span<const Ref<UIShopBuyResultItem>> UsedSlots() const;
    void ShowBox(bool isOpen);
    void ShowButtons();
    void Reopen();
    void Skip();

    Task coPresent();
    Task coCeremony();
    Task coSkip();

    /// The second list is for ten items, the first for any other number.
    std::vector<Ref<UIShopBuyResultItem>> itemList, itemList2;
    Ref<Object> goOne, goTen, goClosed, goOpened, goSkipHint;
    Ref<Image> boxIcon;
    /// Each knock from inside the box plays these.
    std::vector<Ref<Tween>> knockTweens;
    /// The gold, platinum and diamond keys.
    std::vector<Ref<Object>> listKey;
    Ref<Button> btnSkip, btnBuy, btnBuy_Key, btnExit;
    Ref<Label> txtPrice, txtTicketCount;
    /// The waits before each knock and, last, before the lid flies.
    std::vector<float> beatSeconds;
    float secondsBetweenItems = 0.2f;

    TYPE m_type = TYPE::FREE;
    int m_keyType = 0;
    const Data_Shop_Treasure_BoxRow* m_row = nullptr;
    std::vector<const Data_Shop_BoxItemRow*> m_listItem;
    bool isPlaying = false;
};

} // namespace game
