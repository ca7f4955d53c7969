/*
 * Shows a daily dungeon's card and handles entering it. Set fills the card from a table row and
 * locks it on the wrong weekday or once the entry limit is reached. A tap checks these conditions
 * again, takes the price, records the entry and starts the battle. If energy is short, the tap
 * ends there, and the energy popup calls back into OnClickEnter when enough has been gained.
 */
#include "shop/events/UIEventDungeon.h"

#include "account/Account.h"
#include "account/Energy.h"
#include "account/Rewards.h"
#include "account/events/EventDungeon.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "battle/BattleManager.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "shop/energy/UIPopupShopBuyEnergy2.h"
#include "shop/events/UIPopupEventDungeon.h"

namespace game {
namespace {

constexpr Color kOpenTint{1, 1, 1}, kLockedTint{0.5f, 0.5f, 0.5f};

int EntriesToday(const Data_DailyDungeonRow& row) {
    return GameManager::GetEventDungeonData(row.m_UniqueIndex).playCount;
}

bool CanEnter(const Data_DailyDungeonRow& row) {
    return GameManager::checkDayOfWeek(row.m_ActiveDay) && EntriesToday(row) < row.m_EnterLimit;
}

Reward NextPrice(const Data_DailyDungeonRow& row) {
    const int entries = EntriesToday(row);
    if (entries <= 0) return {row.m_Enter_Type1, row.m_Enter_Count1};
    // The first entry of the day has its own price, and later ones rise from the second. With
    // m_Enter_Count2 at 10 and m_Enter_CountUp at 5, the second entry costs 10, the third 15 and
    // the fourth 20.
    return {row.m_Enter_Type2, row.m_Enter_Count2 + (entries - 1) * row.m_Enter_CountUp};
}

} // namespace

REGISTER(UIEventDungeon, txtTitle, txtDesc, txtOpenDay, txtRemainCount, txtStageCount, txtEnterButton, txtEnterCost,
         txtEnterLock, imgFrame, iconEnterCostType, iconRewards, btnEnter, btnInfo);

void UIEventDungeon::OnStart() {
    SetEventOnClick(btnEnter, [this] { OnClickEnter(); });
    SetEventOnClick(btnInfo, [] {
        UIPopupMessage::ShowOK(STR::To("TXT_EVENTDUNGEON_NOTICE_TITLE"), STR::To("TXT_EVENTDUNGEON_NOTICE_CONTENT"));
    });
}

void UIEventDungeon::Set(const Data_DailyDungeonRow& row) {
    m_Row = &row;
    txtTitle->SetText(STR::To(row.m_Name));
    txtDesc->SetText(STR::To(row.m_Content));
    txtOpenDay->SetText(GameManager::GetDayOfWeek(row.m_ActiveDay));
    txtStageCount->SetText(Format(STR::To("TXT_EVENTDUNGEON_STGCOUNT"), row.m_StgCount));
    txtRemainCount->SetText(
        Format("{0}{1} / {2}", STR::To("TXT_EVENTDUNGEON_ENTERCOUNT"), EntriesToday(row), row.m_EnterLimit));
    // The card needs at least three reward icons, because at() throws when the index is out of
    // range.
    for (size_t i = 0; const int item : {row.m_Reward1, row.m_Reward2, row.m_Reward3})
        iconRewards.at(i++)->SetData(item, 1, true);

    isLock = !CanEnter(row);
    const Reward price = NextPrice(row);
    const auto* currency = TableManager::_DATA_TOTALINDEX().GetRow(price.index);
    // A price whose item is not in the table has no icon to show, and Pay lets such an entry
    // through without charge.
    iconEnterCostType->SetActive(!isLock && currency);
    if (currency) SetTexture(iconEnterCostType, currency->m_Icon);
    txtEnterCost->SetText(isLock ? "" : Format("x {0}", price.count));
    txtEnterButton->SetText(isLock ? "" : STR::To("TXT_EVENTDUNGEON_ENTER_ABLE"));
    txtEnterLock->SetText(isLock ? STR::To("TXT_EVENTDUNGEON_ENTER_DISABLE") : "");
    btnEnter->SetInteractable(!isLock);
    imgFrame->SetColor(isLock ? kLockedTint : kOpenTint);
}

void UIEventDungeon::OnClickEnter() {
    // Only the backend remembers the day's entries: offline, a restart would give them back.
    if (!m_Row || !CanEnter(*m_Row) || !RequireOnline()) return;
    // The price is worked out anew, since entries made after Set can have changed it. It must also
    // be read before the new entry is recorded.
    const Reward price = NextPrice(*m_Row);
    // Nothing is recorded or started until the payment succeeds.
    if (!Pay(price.index, price.count)) return;

    GameManager::PlayEventDungeon(m_Row->m_UniqueIndex);
    BattleManager::StartBattle(m_Row->m_LinkChapter, false, 0, false, false, true);
    GameManager::PlayFX("Eff_stage_start");
    // The card may be in use without the popup being there, so the popup is looked up first.
    if (const auto popup = PopupManager::Get<UIPopupEventDungeon>()) popup->Hide();
}

bool UIEventDungeon::Pay(int grant, int amount) {
    const auto* currency = TableManager::_DATA_TOTALINDEX().GetRow(grant);
    if (!currency) return true;
    switch (currency->m_Type) {
        case eTOTAL_TYPE::CASH:
            if (GameManager::ACCOUNT::UseCash(amount)) return true;
            ShowNotEnoughCash();
            return false;
        case eTOTAL_TYPE::COIN:
            if (GameManager::ACCOUNT::UseCoin(amount)) return true;
            ShowNotEnoughCoin();
            return false;
        case eTOTAL_TYPE::ENERGY: {
            // The retry runs the whole of OnClickEnter again, so the day, the limit, the
            // connection and the price are checked afresh after the wait.
            const auto retry = [card = Ref(this)] {
                if (card) card->OnChargeEnergyComplete();
            };
            // When energy is short, RequireEnergy returns false and UseEnergy is not reached. This
            // call then fails quietly, and the retry makes the payment in a call of its own.
            return UIPopupShopBuyEnergy2::RequireEnergy(amount, retry) && GameManager::ENERGY::UseEnergy(amount);
        }
        // Other kinds of item are not charged, and the entry goes ahead.
        default: return true;
    }
}

} // namespace game
