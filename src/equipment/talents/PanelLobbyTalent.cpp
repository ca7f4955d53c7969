/*
 * Runs the two pages of the talent panel and the purchase of a talent level. A purchase is settled
 * at once: the talent is chosen, raised and paid for, and only then does a task play the roulette.
 * The icons, button and badges are redrawn when the roulette ends, so that they do not give the
 * outcome away. What can be bought, and which talent comes up, is decided in `Training`.
 */
#include "equipment/talents/PanelLobbyTalent.h"

#include "account/Account.h"
#include "account/PointOfChurn.h"
#include "account/Selection.h"
#include "account/Talent.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/navigation/LobbyNotes.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "data/rows/GrowthRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "equipment/enhancement/UICharEnhancePage.h"
#include "equipment/talents/Training.h"
#include "equipment/talents/UILobbyTalentIcon.h"
#include "equipment/talents/UIPopupTalentResult.h"
#include "online/AnalyticsManager.h"

namespace game {
namespace {

using namespace GameManager;

constexpr float kRouletteStep = 0.1f, kRouletteSuspense = 3;

std::string WithLevel(const std::string& text, int level) {
    return Replace(text, "[#LV]", ToText(level));
}

// Called after the level is added and the gold is taken, so the report holds the state after the
// purchase.
void ReportPurchase() {
    const std::string state = AnalyticsManager::AddString({{"tlLv", ToText(TALENT::Lv())},
                                                           {"accLv", ToText(ACCOUNT::Lv())},
                                                           {"chLast", Selection::STAGE_PREV()},
                                                           {"myCash", ToText(ACCOUNT::CashTotal())},
                                                           {"myCoin", ToText(ACCOUNT::Coin())}});
    AnalyticsManager::SendCustom("talent", "talent_upgrade", state, true);
}

} // namespace

REGISTER(PanelLobbyTalent, goMenuRoot, txtTitle, goTalentMenuBadge, goEnhanceMenuBadge, goTalentPage, goEnhancePage,
         tgTalentMenu, tgEnhanceMenu, btnLevelUp, btnLock, txtLevelUpCost, txtLockLv, goLock, Enhance);

void PanelLobbyTalent::OnWake() {
    // The order in which the icons are found sets their talents: the first is talent 1.
    m_AbilityIcons = Owner().GetComponentsInChildren<UILobbyTalentIcon>(Search::All);
    for (int n = 0; n < std::ssize(m_AbilityIcons); ++n)
        SetEventOnClick(m_AbilityIcons[n]->IconButton(), [this, n] { EventClickInfo(n); });
    SetEventOnClick(btnLevelUp, this, &Self::EventClickLevelUp);
    tgTalentMenu->onChanged.Add(this, &Self::OnClickTalentMenu);
    tgEnhanceMenu->onChanged.Add(this, &Self::OnClickEnhanceMenu);
    // An enhancement spends what the badges are worked out from, so they are refreshed after it.
    Enhance->m_Enhance = [this] { OnProcessEnhance(); };
}

void PanelLobbyTalent::OnShow() {
    // The menu and the plain title exclude each other.
    goMenuRoot->SetActive(Training::IsEnhancementOpen());
    txtTitle->SetActive(!Training::IsEnhancementOpen());
    UpdateBdged();
    // Without the tabs there would be no way back from the second page.
    SetPage(Training::IsEnhancementOpen() ? m_Page : ePage::TALENT);
}

void PanelLobbyTalent::OnClickTalentMenu(bool isOn) {
    // The toggle that goes off reports a change too, and is ignored. The one that goes on sets the
    // page.
    if (isOn) SetPage(ePage::TALENT);
}

void PanelLobbyTalent::OnClickEnhanceMenu(bool isOn) {
    if (isOn) SetPage(ePage::ENHANCE);
}

void PanelLobbyTalent::SetPage(ePage page) {
    m_Page = page;
    const bool isTalent = page == ePage::TALENT;
    (isTalent ? tgTalentMenu : tgEnhanceMenu)->SetOnSilently(true);
    goTalentPage->SetActive(isTalent);
    goEnhancePage->SetActive(!isTalent);
    // Lifts the lock, so that a page never opens with taps still blocked.
    SetAnimating(false);
    if (!isTalent) return Enhance->Show();
    UpdateButton();
    UpdateIcon();
}

void PanelLobbyTalent::UpdateButton() {
    const Data_TalentAcountRow* cost = Training::NextCost();
    // With a limit of 12, an account at level 10 sees the lock and "12" in its text, and one at
    // level 12 sees the buy button.
    const bool isOpen = cost && ACCOUNT::Lv() >= cost->m_LimitLevel;
    btnLevelUp->SetActive(isOpen);
    btnLock->SetActive(!isOpen);
    // No row for the next level means that there is nothing left to buy. The lock stays, with
    // another text.
    if (!cost) return txtLockLv->SetKey("TXT_TALENT_ALL_LEARNED");
    txtLockLv->SetText(WithLevel(STR::TXT_TALENT_LV_LOCK(), cost->m_LimitLevel));
    txtLevelUpCost->SetText(ToText(cost->m_UseGoods));
    // Only the colour warns of too little gold. The button stays, and a tap on it is answered by
    // `EventClickLevelUp`.
    txtLevelUpCost->SetColor(ACCOUNT::Coin() < cost->m_UseGoods ? Color::Red : Color::White);
}

void PanelLobbyTalent::UpdateIcon() {
    // Talents are numbered from 1, while the icons are stored from 0.
    int talent = 1;
    for (const Ref<UILobbyTalentIcon>& icon : m_AbilityIcons) {
        icon->ShowInfo(false);
        icon->SetAlpha(1);
        icon->SetData(talent, TALENT::GetLevel(talent));
        ++talent;
    }
}

void PanelLobbyTalent::UpdateBdged() {
    goTalentMenuBadge->SetActive(Training::CanAffordTalent());
    goEnhanceMenuBadge->SetActive(Training::CanAffordEnhancement());
}

// A second tap on the same icon closes its bubble, and a tap on another moves it there, so at most
// one is open.
void PanelLobbyTalent::EventClickInfo(int n) {
    if (isAnimating) return;
    for (int i = 0; i < std::ssize(m_AbilityIcons); ++i)
        m_AbilityIcons[i]->ShowInfo(i == n && !m_AbilityIcons[i]->IsInfoShown());
}

void PanelLobbyTalent::EventClickLevelUp() {
    if (!RequireOnlineTitled()) return;
    if (ACCOUNT::Lv() < TALENT::Lv()) {
        UIPopupMessage::ShowOK(STR::TXT_TALENT_ERR_LEVEL_TITLE(),
                               WithLevel(STR::TXT_TALENT_ERR_LEVEL_MSG(), TALENT::Lv()));
        return;
    }
    // Read before the level rises, after which it would be the next one's price.
    const Data_TalentAcountRow* cost = Training::NextCost();
    if (!cost) return;
    // Every refusal comes before the first change, so a purchase that is turned down leaves level
    // and gold untouched.
    if (ACCOUNT::Coin() < cost->m_UseGoods) return ShowNotEnoughCoin();
    const std::optional<int> talent = Training::ChooseTalent();
    // Nothing is charged when no talent can be raised.
    if (!talent) return;

    // Kept for the roulette, as the next line raises the level.
    const int levelBefore = TALENT::GetLevel(*talent);
    TALENT::AddLevel(*talent);
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::talentMax, 1, TALENT::Lv());
    if (ACCOUNT::UseCoin(cost->m_UseGoods)) ReportPurchase();
    AddPointOfChurnAction("tl");
    // `cost` and the levels are settled by now. The task only needs to know which talent rose, and
    // from what level.
    StartTask(coUpdateLv(*talent, levelBefore));
    PlayFX("Eff_talent_upgrade");
}

void PanelLobbyTalent::SetAnimating(bool animating) {
    isAnimating = animating;
    goLock->SetActive(animating);
}

Task PanelLobbyTalent::coUpdateLv(int selectIndex, int selectLv) {
    // Hidden until `UpdateButton` decides at the end whether it returns.
    btnLevelUp->SetActive(false);
    SetAnimating(true);
    // Starting just after the talent's own icon, the light comes to rest on it.
    for (size_t i = 0; i < m_AbilityIcons.size(); ++i) {
        // With 9 icons and talent 3, the light starts at index 3, which is talent 4, wraps round,
        // and ends at (8 + 3) % 9 = 2, the icon of talent 3.
        m_AbilityIcons[(i + selectIndex) % m_AbilityIcons.size()]->PlayAnim();
        co_await Wait::Seconds(kRouletteStep);
    }
    // With 9 icons the light runs for 0.9 seconds, and this pause follows before the result
    // appears.
    co_await Wait::Seconds(kRouletteSuspense);

    UIPopupTalentResult::Params result;
    result.idx = selectIndex;
    // The level just reached, as `selectLv` is the one before.
    result.lv = selectLv + 1;
    PopupManager::ActivePopup<UIPopupTalentResult>(result);
    SetAnimating(false);
    // The first redraw since the purchase, and so the first time the icons show the new level.
    UpdateIcon();
    UpdateButton();
    UpdateBdged();
    PlayFX("Eff_get_item_battle");
    // Fired last, when this panel's own badges are already up to date.
    LobbyNotes::Get().badgesChanged.Fire();
}

} // namespace game
