/*
 * Runs the enhancement page as a two-step cycle. In READY the player picks a category and pays,
 * which rolls new values into `m_RandomValue` and moves the page to RESULT. There the roll is only
 * a proposal: applying hands it to `CDBCharEnhance`, cancelling discards it, and both return
 * through `Show`, which clears the roll and redraws everything. The category's group row supplies
 * both costs, and a category without one can be viewed but not rolled.
 */
#include "equipment/enhancement/UICharEnhancePage.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/PointOfChurn.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "equipment/enhancement/StatusInfo.h"
#include "equipment/items/UIPopupItemNavigation.h"

namespace game {
namespace {

using namespace GameManager;

/// Has `fill(line, type, value)` write a line for each value, and hides the lines that are left.
template <class Fill>
void FillLines(const std::vector<Ref<StatusInfo>>& lines, const CDBCharEnhance::Values& values, Fill fill) {
    // Lines and values are walked side by side, so values beyond the last line are not displayed.
    auto entry = values.begin();
    for (const Ref<StatusInfo>& line : lines) {
        if (entry == values.end()) {
            line->SetActive(false);
            continue;
        }
        // Visibility is left to `fill`: the setters of `StatusInfo` switch the line on or off by
        // stat. A hidden stat therefore still uses up its line.
        fill(*line, entry->first, entry->second);
        ++entry;
    }
}

// Empty for an id without a row in the index table, which the checks below treat as a cost that
// cannot be met.
std::optional<eTOTAL_TYPE> KindOf(int id) {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(id);
    return grant ? std::optional(grant->m_Type) : std::nullopt;
}

} // namespace

REGISTER(UICharEnhancePage, tgEnhanceMenus, goReady, goResult, txtCurStatus, txtEnhanceInfoStatus, txtRandomStatus,
         btnCurStatusInfo, btnEnhance, btnEnhanceLock, btnApply, btnCancel, iconMaterial01, iconMaterial02,
         txtPlayerHaveCore, betterColor, worseColor);

void UICharEnhancePage::OnStart() {
    for (int i = 0; i < std::ssize(tgEnhanceMenus); ++i) {
        tgEnhanceMenus[i]->onChanged.Add(this, [this, i](bool isOn) {
            // Category values start at 1, so the tab at index 0 selects category 1. The toggle
            // that goes off is ignored, as the one that goes on does the work.
            if (isOn) OnClickMenu(static_cast<CDBCharEnhance::eCategory>(i + 1));
        });
    }
    SetEventOnClick(btnCurStatusInfo,
                    [] { UIPopupMessage::ShowOK(STR::TXT_CAHRENHANCE_TITLE(), STR::TXT_CAHRENHANCE_INFO()); });
    SetEventOnClick(btnEnhance, this, &Self::OnClickEnhance);
    SetEventOnClick(btnEnhanceLock, this, &Self::OnClickEnhanceLock);
    SetEventOnClick(btnApply, this, &Self::OnClickApply);
    SetEventOnClick(btnCancel, this, &Self::OnClickCancel);
}

void UICharEnhancePage::Show() {
    m_RandomValue.clear();
    SetPage(eStep::READY);
    SetCurrentStatus();
    SetEnhanceInfoStatus();
    SetSpendItem();
    CalPlayerHaveCore();
}

const Data_Char_EnhanceGroupRow* UICharEnhancePage::GroupRow() const {
    return TableManager::_DATA_CHAR_ENHANCEGROUP().GetRow(m_CurCategory);
}

void UICharEnhancePage::OnClickMenu(CDBCharEnhance::eCategory category) {
    // `std::exchange` returns the previous category, so choosing the current tab again redraws
    // nothing.
    if (std::exchange(m_CurCategory, category) != category) Show();
}

void UICharEnhancePage::SetPage(eStep step) {
    m_Step = step;
    const bool isReady = step == eStep::READY;
    // The tabs are locked while a roll waits, because changing the category calls `Show` and would
    // throw away a roll already paid for.
    for (const Ref<Toggle>& tab : tgEnhanceMenus) tab->SetInteractable(isReady);
    for (const Ref<Object>& part : goReady) part->SetActive(isReady);
    for (const Ref<Object>& part : goResult) part->SetActive(!isReady);

    const auto* group = GroupRow();
    // Without a group row `canPay` is false, so the lock button appears, and its handler then does
    // nothing.
    const bool canPay = group && CheckSpendNonePopup(group->m_SpendItem1ID, group->m_SpendItem1Count) &&
                        CheckSpendNonePopup(group->m_SpendItem2ID, group->m_SpendItem2Count);
    btnEnhance->SetActive(canPay);
    btnEnhanceLock->SetActive(!canPay);
}

void UICharEnhancePage::SetCurrentStatus() {
    FillLines(txtCurStatus, CDBCharEnhance::GetCategoryValue(m_CurCategory), std::mem_fn(&StatusInfo::SetValue));
}

void UICharEnhancePage::SetEnhanceInfoStatus() {
    FillLines(txtEnhanceInfoStatus, CDBCharEnhance::GetCategoryValue(m_CurCategory),
              [](StatusInfo& line, auto type, float) {
                  const Data_Char_EnhanceRow& row = *TableManager::_DATA_CHAR_ENHANCE().GetRow(type);
                  line.SetRange(type, row.m_MinValue, row.m_MaxValue);
              });
}

void UICharEnhancePage::SetRandomStatus() {
    FillLines(txtRandomStatus, m_RandomValue, [this](StatusInfo& line, auto type, float value) {
        line.SetValue(type, value);
        // The comparison is strict: a roll equal to the present value gets `worseColor`.
        line.SetValueColor(value > CDBCharEnhance::GetValue(type) ? betterColor : worseColor);
    });
}

void UICharEnhancePage::SetSpendItem() {
    const auto* group = GroupRow();
    iconMaterial01->SetActive(group != nullptr);
    iconMaterial02->SetActive(group != nullptr);
    if (!group) return;
    iconMaterial01->SetData(group->m_SpendItem1ID, group->m_SpendItem1Count);
    iconMaterial02->SetData(group->m_SpendItem2ID, group->m_SpendItem2Count);
}

void UICharEnhancePage::CalPlayerHaveCore() {
    const auto* group = GroupRow();
    txtPlayerHaveCore->SetText(ToText(group ? CDBItem::GetItemCount(group->m_SpendItem1ID) : 0));
}

void UICharEnhancePage::OnClickEnhance() {
    const auto* group = GroupRow();
    // The step check keeps a second tap from paying again while a roll is still unanswered.
    if (m_Step == eStep::RESULT || !group) return;
    // Both costs are checked before either is spent, so a shortage of the second does not use up
    // the first.
    if (!CheckSpend(group->m_SpendItem1ID, group->m_SpendItem1Count)) return;
    if (!CheckSpend(group->m_SpendItem2ID, group->m_SpendItem2Count)) return;
    SpendItem(group->m_SpendItem1ID, group->m_SpendItem1Count);
    SpendItem(group->m_SpendItem2ID, group->m_SpendItem2Count);
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::character_enhance);

    SetPage(eStep::RESULT);
    m_RandomValue = CDBCharEnhance::GetRandomEnhanceValue(m_CurCategory);
    SetRandomStatus();
    AddPointOfChurnAction("cl");
    CalPlayerHaveCore();
    // Called last, when the page is already in RESULT and the roll and the remaining count are on
    // display.
    m_Enhance();
}

void UICharEnhancePage::OnClickEnhanceLock() {
    const auto* group = GroupRow();
    if (!group) return;
    const auto guide = PopupManager::ActivePopup<UIPopupItemNavigation>();
    if (!guide) return;
    // The lock button appears when `SetPage` finds a cost short. If the first cost is covered, the
    // second is taken to be the missing one.
    const bool hasCores = CheckSpendNonePopup(group->m_SpendItem1ID, group->m_SpendItem1Count);
    guide->Set(hasCores ? eITEM_NAVIGATION_TYPE::CHAOS_OIL : eITEM_NAVIGATION_TYPE::CORE);
}

void UICharEnhancePage::OnClickApply() {
    if (m_Step != eStep::RESULT || m_RandomValue.empty()) return;
    CDBCharEnhance::ApplyEnhanceValue(m_RandomValue);
    // Has to follow the apply, since `Show` empties `m_RandomValue`.
    Show();
    AddPointOfChurnAction("cl_a");
}

void UICharEnhancePage::OnClickCancel() {
    if (m_Step == eStep::RESULT) Show();
}

bool UICharEnhancePage::CheckSpendNonePopup(int id, int count) {
    const auto kind = KindOf(id);
    if (kind == eTOTAL_TYPE::ITEM) return CDBItem::GetItemCount(id) >= count;
    if (kind == eTOTAL_TYPE::COIN) return ACCOUNT::Coin() >= count;
    if (kind == eTOTAL_TYPE::CASH) return ACCOUNT::CashTotal() >= count;
    // A known grant that is neither item, coin nor cash passes the check, and `SpendItem` takes
    // nothing for it. An unknown id fails.
    return kind.has_value();
}

bool UICharEnhancePage::CheckSpend(int id, int count) {
    if (CheckSpendNonePopup(id, count)) return true;
    const auto kind = KindOf(id);
    if (kind == eTOTAL_TYPE::ITEM) ShowNotEnoughMaterial();
    if (kind == eTOTAL_TYPE::COIN) ShowNotEnoughCoin();
    if (kind == eTOTAL_TYPE::CASH) ShowNotEnoughCash();
    // For an unknown id none of the three messages matches, so the refusal is silent.
    return false;
}

void UICharEnhancePage::SpendItem(int id, int count) {
    const auto kind = KindOf(id);
    if (kind == eTOTAL_TYPE::ITEM) CDBItem::UseItemCount(id, count);
    if (kind == eTOTAL_TYPE::COIN) ACCOUNT::UseCoin(count);
    if (kind == eTOTAL_TYPE::CASH) ACCOUNT::UseCash(count);
}

} // namespace game
