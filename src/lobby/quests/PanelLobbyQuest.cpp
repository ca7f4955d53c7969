/*
 * Runs the quest panel: two tabs of quests, a gauge of boxes for the daily points, and a countdown
 * to midnight. UpdateQuest remembers the tab, rebuilds the quest list and hands each quest to a
 * reused or new row. Collecting a reward, a quest update and a new day lead back to it through
 * ReUpdateQuest. Most actions are skipped while offline.
 */
#include "lobby/quests/PanelLobbyQuest.h"

#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "lobby/SceneLobby.h"
#include "lobby/quests/UIIconMove.h"
#include "lobby/quests/UILobbyQuestItem.h"
#include "lobby/quests/UILobbyQuestReward.h"

namespace game {
namespace {

constexpr float kCountDownSeconds = 1;

UILobbyQuestReward::eSTATE StateOfBox(int index) {
    using enum UILobbyQuestReward::eSTATE;
    // An opened box still has the points it needed, so this test must come first.
    if (CDBQuest::IsOpen(index)) return COMPLETE;
    // Each box needs one step more than the one before: box 0 needs kPointsPerBox, and box 2 three
    // times that.
    return CDBQuest::boxPoint() >= CDBQuest::kPointsPerBox * (index + 1) ? OPENABLE : STANDBY;
}

} // namespace

REGISTER(PanelLobbyQuest, btnDayily, btnAchievement, btnGetAll, goDaily, goNormal, trScrollDaily, trScrollNormal,
         goBdge, goNetworkError, flyingPoints, sldProgress, txtRemainTime, txtPoints, tsmExp, listQuestBox, itemOrigin);

void PanelLobbyQuest::OnWake() {
    // Only while the player looks at the quests.
    QuestManager::_EventUpdateQuest().Add(this, [this] {
        if (IsShow()) ReUpdateQuest();
    });
    QuestManager::_EventGetDailyPoints().Add(this, [this](int points) {
        if (IsShow()) FlyPoints(points);
    });
}

void PanelLobbyQuest::OnStart() {
    for (const auto& [tab, type] :
         {std::pair(btnDayily, CDBQuest::kDaily), std::pair(btnAchievement, CDBQuest::kAchievement)}) {
        tab->onChanged.Add(this, [this, type](bool on) {
            // The handler also runs for the tab being switched off, so only the one switched on
            // draws its list.
            if (on && NetworkBase::isConnect()) UpdateQuest(type);
        });
    }
    SetEventOnClick(btnGetAll, this, &PanelLobbyQuest::GetAll);
    for (int i = 0; i < std::ssize(listQuestBox); ++i)
        SetEventOnClick(listQuestBox[i]->btnOpen, [this, i] { EventClickBox(i); });
}

void PanelLobbyQuest::OnShow() {
    goNetworkError->SetActive(!NetworkBase::isConnect());
    if (!NetworkBase::isConnect()) return;
    QuestManager::Build();
    UpdateQuest(CDBQuest::kDaily);
}

void PanelLobbyQuest::ReUpdateQuest() {
    UpdateQuest(m_nType);
    if (const Ref<SceneLobby> lobby = SceneLobby::Instance()) lobby->UpdateBdged();
}

void PanelLobbyQuest::UpdateQuest(int nType) {
    const bool isDaily = nType == CDBQuest::kDaily;
    // ReUpdateQuest and OnFrame rely on this to know which tab is open.
    m_nType = nType;
    (isDaily ? btnDayily : btnAchievement)->SetOnSilently(true);
    // The badge tells a player on the daily tab that an achievement is complete.
    goBdge->SetActive(isDaily && QuestManager::Instance().HasCompleteQuest(CDBQuest::kAchievement));
    goDaily->SetActive(isDaily);
    goNormal->SetActive(!isDaily);
    if (isDaily) UpdateBox();

    QuestManager::Instance().GetQuestList(nType, m_listQuest);
    std::erase_if(m_listQuest, [](const QuestPtr& quest) { return quest->isRewardGet(); });
    // The sort is stable, so quests that rank equal keep the order in which the manager gave them.
    std::ranges::stable_sort(m_listQuest, SortCDBQuest());
    // All rows are hidden first because a hidden row counts as free. SetData shows a row again, so
    // the next search passes over it. With five rows and three quests, three are reused and two
    // stay hidden.
    for (const Ref<UILobbyQuestItem>& row : listQuestItem) row->Disable();
    for (const QuestPtr& quest : m_listQuest)
        GetQuestListItem(isDaily ? trScrollDaily : trScrollNormal)->SetData(*quest->questRow());
}

Ref<UILobbyQuestItem> PanelLobbyQuest::GetQuestListItem(Ref<Object> trScroll) {
    const auto unused = std::ranges::find_if(listQuestItem, [](const auto& row) { return !row->ActiveSelf(); });
    if (unused != listQuestItem.end()) {
        (*unused)->Owner().SetParent(trScroll, false);
        return *unused;
    }
    const Ref<UILobbyQuestItem> row = listQuestItem.emplace_back(itemOrigin.Instantiate(trScroll));
    // Set once, when the row is made. The row passes itself, so the callback still fits after it
    // has been reused for another quest.
    row->EventClickGet = [this](Ref<UILobbyQuestItem> item) { EventClickQuestGet(item); };
    return row;
}

void PanelLobbyQuest::EventClickQuestGet(Ref<UILobbyQuestItem> item) {
    QuestManager::Instance().GetReward(item->Data());
    ReUpdateQuest();
}

void PanelLobbyQuest::GetAll() {
    if (!NetworkBase::isConnect()) return;
    // A copy, since a reward may count toward a quest, which rebuilds the list.
    for (const QuestPtr& quest : std::vector(m_listQuest)) QuestManager::Instance().GetReward(quest);
    ReUpdateQuest();
}

void PanelLobbyQuest::OnFrame() {
    // Offline the panel shows only its notice, until it is opened again.
    if (!IsShow() || m_nType != CDBQuest::kDaily || goNetworkError->ActiveSelf() || !NetworkBase::isConnect()) return;
    m_sinceCountDown += Time::Delta();
    if (m_sinceCountDown < kCountDownSeconds) return;
    m_sinceCountDown = 0;
    // On the same day only the boxes and the clock are redrawn. After midnight the quests are
    // built anew, and ReUpdateQuest reaches UpdateBox, which stores the new day, so the rebuild
    // happens once.
    if (ServiceManager::TIME().Midnight() == m_shownDay) return UpdateBox();
    QuestManager::Build();
    ReUpdateQuest();
}

void PanelLobbyQuest::UpdateBox() {
    CDBQuest::CheckBox();
    // The time is read once, so the stored day and the time left belong to the same moment.
    const Date now = ServiceManager::TIME();
    m_shownDay = now.Midnight();
    // At 21:30 this leaves 2 hours 30 minutes, shown as 02 and 30. At midnight exactly it is a
    // full day, which TotalHours gives as 24.
    const Span left = now.Midnight().AddDays(1) - now;
    const std::string withHours =
        Replace(STR::To("TXT_UI_QUEST_REMAIN_TIME"), "[#HH]", ToText(static_cast<int>(left.TotalHours()), "D2"));
    txtRemainTime->SetText(Replace(withHours, "[#MM]", ToText(left.Minutes(), "D2")));
    sldProgress->SetValue(static_cast<float>(CDBQuest::boxPoint()));
    txtPoints->SetText(ToText(CDBQuest::boxPoint()));
    for (int i = 0; i < std::ssize(listQuestBox); ++i) listQuestBox[i]->SetState(StateOfBox(i));
}

void PanelLobbyQuest::EventClickBox(int index) {
    if (!NetworkBase::isConnect()) return;
    CDBQuest::CheckBox();
    // The state is worked out again at the click, so a box that is already open or not yet earned
    // is left alone.
    if (StateOfBox(index) == UILobbyQuestReward::eSTATE::OPENABLE) QuestManager::Instance().OpenBox(index);
    UpdateBox();
}

void PanelLobbyQuest::FlyPoints(int count) {
    // One icon flies for each point; a count of zero sends none.
    for (int i = 0; i < count; ++i)
        UIIconMove::Create(std::string(QuestManager::PATH_ICON_EXP), flyingPoints)
            ->StartMove(tsmExp->ScreenArea().Center());
}

} // namespace game
