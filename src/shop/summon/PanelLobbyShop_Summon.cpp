/*
 * Sells a batch of draws for rubies and counts each summon toward a cycle of mileage rewards. Show
 * loads the record and draws the section; a tap on the button goes through OnSummonTapped to
 * EventClickGet, which takes the rubies, grants the draws, advances the record and saves it.
 * Claiming a reward marks it in the same record, and the last claim starts a new cycle. Until a
 * record has been loaded or started, jsonData is empty and neither summoning nor claiming works.
 */
#include "shop/summon/PanelLobbyShop_Summon.h"

#include "account/Account.h"
#include "account/Grant.h"
#include "account/PointOfChurn.h"
#include "account/Rewards.h"
#include "app/EngineExtensions.h"
#include "app/NetworkBase.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/AnalyticsManager.h"
#include "shop/Till.h"
#include "shop/box/UIPopupSummonHelp.h"
#include "shop/summon/UIMileageReward.h"
#include "shop/summon/UIPopupMileageNotice.h"
#include "shop/summon/UIPopupShopBuyResult02.h"

namespace game {
namespace {

using namespace GameManager;

const Data_Shop_SummonRow* Summon() {
    return TableManager::_DATA_SHOP_SUMMON().GetRow(1);
}

const Rows<Data_Shop_MileageRow>& MileageData(int group) {
    return TableExtensions::GetRows(TableManager::_DATA_SHOP_MILEAGE(), group);
}

/// Grants the draws, and reports them.
std::vector<TotalItem> GrantDraws(const Data_Shop_SummonRow& summon) {
    // One entry per draw goes back for the result popup, while the sums serve the analytics
    // events.
    std::vector<TotalItem> granted;
    Rewards sums;
    for (const auto* row : Till::Draw(summon.m_item_list_id, summon.m_reward_count)) {
        granted.push_back(AddItem(row->m_ItemId, row->m_ItemCount, true));
        AddReward(sums, {row->m_ItemId, row->m_ItemCount});
    }
    AnalyticsManager::Grants grants;
    for (const Reward& sum : sums) grants.emplace_back(sum.index, sum.count);
    AnalyticsManager::SendCustom_Item("day_gacha", "day_gacha_productIndex", grants);
    AnalyticsManager::SendCustom_Item("item", "item_get", grants);
    return granted;
}

} // namespace

REGISTER(PanelLobbyShop_Summon, btnGet, btnHelp, btnMileageInfo, txtPrice, txtLocTitle, txtLocContent, txtMileageTitle,
         txtMileage, sMileage, MileageRewards);

void PanelLobbyShop_Summon::OnStart() {
    SetEventOnClick(btnGet, this, &PanelLobbyShop_Summon::OnSummonTapped);
    SetEventOnClick(btnMileageInfo, this, &PanelLobbyShop_Summon::EventClickMileageInfo);
    SetEventOnClick(btnHelp, [] {
        if (Summon()) PopupManager::ActivePopup<UIPopupSummonHelp>()->Set(Summon()->m_item_list_id);
    });
    // Buttons count from 0 and rewards from 1, so the first button claims reward 1.
    for (int i = 0; i < std::ssize(MileageRewards); ++i)
        SetEventOnClick(MileageRewards[i]->btnGetReward, [this, i] { EventClickMileageReward(i + 1); });
}

void PanelLobbyShop_Summon::Show() {
    Load();
    UpdateUI();
}

void PanelLobbyShop_Summon::Load() {
    // Offline, whatever record is already held stays in use; at first that is none.
    if (!NetworkBase::isConnect()) return;
    jsonData = ShopRecords::Load<ShopSummonMileageRecord>();
    if (!jsonData) {
        // A first cycle exists in memory only, until a summon or a claim saves it.
        InitData();
    } else if (jsonData->IsComplete()) {
        // A stored cycle with nothing left to claim is replaced at once, and the new one saved.
        InitData();
        Save();
    }
}

void PanelLobbyShop_Summon::InitData() {
    if (!Summon()) return;
    // Assigning a fresh record also drops the old count and the claimed numbers.
    jsonData = {.Group = Summon()->m_MileageGroup};
    for (const auto* reward : MileageData(jsonData->Group)) {
        // The bar ends at the highest threshold: rewards at 10, 30 and 50 give a MaxCount of 50
        // and a RewardCount of 3.
        jsonData->MaxCount = std::max(jsonData->MaxCount, reward->m_MilegeCount);
        ++jsonData->RewardCount;
    }
}

void PanelLobbyShop_Summon::Save() const {
    ShopRecords::Save(*jsonData);
}

void PanelLobbyShop_Summon::UpdateUI() {
    if (!Summon()) return Till::ReportMissingRow();
    txtPrice->SetText(ToText(Summon()->m_RubyPrice));
    if (jsonData) {
        sMileage->SetRange(0, jsonData->MaxCount);
        sMileage->SetValue(jsonData->Count);
        txtMileage->SetText(Format("{0}/{1}", jsonData->Count, jsonData->MaxCount));
    }
    // Without a record, the current group's rewards are still shown, against a default one.
    const ShopSummonMileageRecord shown = jsonData.value_or(ShopSummonMileageRecord{.Group = Summon()->m_MileageGroup});
    for (const auto* reward : MileageData(shown.Group)) {
        const int number = reward->m_GroupIndex;
        // Numbers start at 1; a row numbered outside the widgets is skipped.
        if (number >= 1 && number <= std::ssize(MileageRewards))
            MileageRewards[number - 1]->ShowReward(*reward, shown.Count >= reward->m_MilegeCount,
                                                   shown.IsTaken(number));
    }
}

void PanelLobbyShop_Summon::OnSummonTapped() {
    // With no record yet, the tap tries to load one instead of selling.
    if (!jsonData || !Summon()) return Show();
    // A full bar asks for confirmation before the summon.
    if (!jsonData->IsFull()) return EventClickGet();
    const auto onAnswer = [this](bool yes) {
        if (yes) EventClickGet();
    };
    UIPopupMileageNotice::ShowYN(STR::TXT_SHOP_4_MILEAGE_POPUP_FULL_TITLE(), STR::TXT_SHOP_4_MILEAGE_POPUP_DESC(),
                                 onAnswer, ToText(Summon()->m_RubyPrice), "");
}

void PanelLobbyShop_Summon::EventClickGet() {
    // OnSummonTapped has already checked the record and the summon row, which are used unchecked
    // from here on. The connection is tested again because the player may have taken a while to
    // answer the notice.
    if (!NetworkBase::isConnect() || !Till::RequireRubies(Summon()->m_RubyPrice)) return;
    ACCOUNT::UseCash(Summon()->m_RubyPrice);
    AnalyticsManager::SendTotalEvent("day_gacha", "day_gacha_count", 1);
    AddPointOfChurnAction("cash_gacha");

    UIPopupShopBuyResult02::Params result;
    result.itemList = GrantDraws(*Summon());
    PopupManager::ActivePopup<UIPopupShopBuyResult02>(result);
    jsonData->Add();
    Save();
    UpdateUI();
}

void PanelLobbyShop_Summon::EventClickMileageReward(int _idx) {
    if (!jsonData || jsonData->IsTaken(_idx)) return;
    const auto& rewards = MileageData(jsonData->Group);
    const auto reached = std::ranges::find_if(
        rewards, [&](const auto* row) { return row->m_GroupIndex == _idx && row->m_MilegeCount <= jsonData->Count; });
    if (reached == rewards.end()) return;

    jsonData->CompleteNumber.push_back(_idx);
    AddItem((*reached)->m_RewardItemIndex, (*reached)->m_RewardItemCount);
    // Comes after the claim is noted, so taking the last reward resets the cycle, and the save
    // below stores the new one.
    if (jsonData->IsComplete()) InitData();
    Save();
    UpdateUI();
}

void PanelLobbyShop_Summon::EventClickMileageInfo() {
    UIPopupMessage::ShowOK(STR::TXT_SHOP_4_MILEAGE_POPUP_TITLE(), STR::TXT_SHOP_4_MILEAGE_POPUP_DESC());
}

} // namespace game
