/*
 * Plays the opening of a box whose content is already decided. Set stores the draw and shows the
 * popup, OnShow fills the slots while they are hidden, and coPresent then runs the ceremony for a
 * fixed time before it forces the final state and brings up the buttons. isPlaying marks that
 * span: while it is set, a tap on the skip button speeds up time, and afterwards the same tap
 * closes the popup. Buying again goes back to the caller through cbBuy.
 */
#include "shop/box/UIPopupShopBuyResult.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/UIPopupMessage.h"
#include "data/rows/ShopRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "shop/Till.h"
#include "shop/box/KeyPictures.h"
#include "shop/box/UIShopBuyResultItem.h"

namespace game {
namespace {

// Has to cover all the beats and the reveal of each item, since the ceremony is stopped when this
// time is up.
constexpr float kPresentationSeconds = 6.5f;
// At this speed the whole presentation lasts about 0.65 real seconds.
constexpr float kSkipSpeed = 10;
/// Each knock is this much higher than the one before.
constexpr float kKnockPitchStep = 0.15f;

} // namespace

REGISTER(UIPopupShopBuyResult, itemList, itemList2, goOne, goTen, goClosed, goOpened, goSkipHint, boxIcon, knockTweens,
         listKey, btnSkip, btnBuy, btnBuy_Key, btnExit, txtPrice, txtTicketCount, beatSeconds, secondsBetweenItems);

void UIPopupShopBuyResult::Set(TYPE type, int keyType, const Data_Shop_Treasure_BoxRow& row,
                               std::vector<const Data_Shop_BoxItemRow*> listItem, bool) {
    m_type = type;
    m_keyType = keyType;
    // Only the address is kept, as with the drawn items, so the rows must stay alive while the
    // popup uses them.
    m_row = &row;
    m_listItem = std::move(listItem);
    if (type == TYPE::KEY) ShowPictureOfKey(listKey, keyType);
    // Comes last because OnShow reads the fields set above.
    Show();
}

void UIPopupShopBuyResult::OnStart() {
    SetEventOnClick(btnExit, [this] { Hide(); });
    SetEventOnClick(btnBuy, this, &UIPopupShopBuyResult::Reopen);
    SetEventOnClick(btnBuy_Key, this, &UIPopupShopBuyResult::Reopen);
    SetEventOnClick(btnSkip, this, &UIPopupShopBuyResult::Skip, false);
}

void UIPopupShopBuyResult::OnShow(const IParams*) {
    if (!m_row) return;
    SetTexture(boxIcon, m_row->m_icon);
    goOne->SetActive(m_listItem.size() == 1);
    // A draw of two to nine items shows neither goOne nor goTen, though its items still go into
    // the first list.
    goTen->SetActive(m_listItem.size() >= kTen);
    for (const auto& slots : {itemList, itemList2}) {
        for (const Ref<UIShopBuyResultItem> slot : slots) slot->SetActive(false);
    }
    const auto slots = UsedSlots();
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->Set(m_listItem[i]->m_ItemId, m_listItem[i]->m_ItemCount);
    // Hidden until ShowButtons, so the player can neither leave nor buy again in the middle of the
    // ceremony.
    for (const Ref<Button> button : {btnBuy, btnBuy_Key, btnExit}) button->SetActive(false);
    StartTask(coPresent());
}

std::span<const Ref<UIShopBuyResultItem>> UIPopupShopBuyResult::UsedSlots() const {
    const std::span slots(m_listItem.size() >= kTen ? itemList2 : itemList);
    // Takes the smaller of the two sizes, so callers can index the slots and m_listItem together;
    // items beyond the last slot are not shown.
    return slots.first(std::min(slots.size(), m_listItem.size()));
}

void UIPopupShopBuyResult::ShowBox(bool isOpen) {
    goClosed->SetActive(!isOpen);
    goOpened->SetActive(isOpen);
}

Task UIPopupShopBuyResult::coPresent() {
    isPlaying = true;
    goSkipHint->SetActive(true);
    const Task ceremony = StartTask(coCeremony());
    co_await Wait::Seconds(kPresentationSeconds);

    // Skipping makes the frames so coarse that the ceremony may have fallen behind.
    ceremony.Stop();
    // Repeats the ceremony's end state, which changes nothing if it got there by itself.
    ShowBox(true);
    for (const Ref<UIShopBuyResultItem> slot : UsedSlots()) slot->SetActive(true);
    ShowButtons();
    GameManager::PlayFX("Eff_boxopen");
    Time::SetScale(1);
    // Also ends the loop in coSkip.
    isPlaying = false;
    if (Till::IsInventoryFull()) UIPopupMessage::ShowOK(STR::TXT_INVENTORY_MAX_MAIL_SEND());
}

Task UIPopupShopBuyResult::coCeremony() {
    ShowBox(false);
    for (size_t beat = 0; beat < beatSeconds.size(); ++beat) {
        co_await Wait::Seconds(beatSeconds[beat]);
        // The last wait leads to the lid and not to a knock. With three beats there are two
        // knocks, at pitches 1 and 1.15.
        if (beat + 1 == beatSeconds.size()) break;
        for (const Ref<Tween> tween : knockTweens) tween->Replay();
        GameManager::PlayFX("Eff_box", 1 + kKnockPitchStep * beat);
    }
    ShowBox(true);
    GameManager::PlayFX("Eff_get_item_battle");
    for (const Ref<UIShopBuyResultItem> slot : UsedSlots()) {
        co_await Wait::Seconds(secondsBetweenItems);
        slot->SetActive(true);
        GameManager::PlayFX("Eff_get_item");
    }
}

void UIPopupShopBuyResult::ShowButtons() {
    const bool single = m_listItem.size() == 1;
    const int keys = CDBItem::GetItemCount(m_keyType);
    // The payment type decides which button can appear: keys offer only keys, rubies only rubies,
    // and a free box offers neither.
    btnBuy_Key->SetActive(m_type == TYPE::KEY && keys > 0);
    txtTicketCount->SetText(Format("{0}/{1}", keys, single ? m_row->m_ticketCount : m_row->m_ticketCount10));

    const int price = single ? m_row->m_price_ruby_reopen : m_row->m_price_ruby_10_reopen;
    btnBuy->SetActive(m_type == TYPE::CASH && GameManager::ACCOUNT::CashTotal() >= price);
    txtPrice->SetText(ToText(price));
    btnExit->SetActive(true);
    goSkipHint->SetActive(false);
}

void UIPopupShopBuyResult::Reopen() {
    // Hiding first lets the callback show this same popup again with a new draw.
    Hide();
    cbBuy(true);
}

void UIPopupShopBuyResult::Skip() {
    if (isPlaying) {
        StartTask(coSkip());
    } else {
        Hide();
    }
}

Task UIPopupShopBuyResult::coSkip() {
    while (isPlaying) {
        // Set again on each frame, so a change of the time scale made elsewhere does not last
        // while skipping.
        Time::SetScale(kSkipSpeed);
        co_await Wait::Frame();
    }
    Time::SetScale(1);
}

} // namespace game
