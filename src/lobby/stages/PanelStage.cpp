/*
 * Shows the selected chapter with its map, star gauge and reward boxes, and starts runs from it.
 * Showing the panel picks the chapter row and selects it. A refresh then stores the stage group
 * and its mission record, which the map, its markers and the boxes read for themselves. Rewards
 * taken in a popup come back through `GrantAndRefresh`, which redraws all of this.
 */
#include "lobby/stages/PanelStage.h"

#include "account/Chapter.h"
#include "account/Grant.h"
#include "account/Selection.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "lobby/StartRun.h"
#include "lobby/stages/PanelStageGroup.h"
#include "lobby/stages/PanelStageRewardBox.h"
#include "lobby/stages/UIPopupStageInfo.h"

namespace game {
namespace {

constexpr int kStarsPerBox = 10, kAllStars = 30;

} // namespace

REGISTER(PanelStage, slider, btnEnter, btnBack, btnChapter, btnMissionInfo, txtChapterName, txtEnter, txtWorlMap,
         txtEnergyCount, txtCheckPointDesc, txtStartGage, maps, mapRoot, listStageRewardBox);

// The caller marks the reward as taken first, so the redraw that follows the grant already finds
// the new state in the record.
void PanelStage::GrantAndRefresh(const std::vector<const Data_RewardRow*>& rows) {
    for (const Data_RewardRow* row : rows) GameManager::AddItem(row->m_itemId, row->m_count);
    PanelManager::Instance().GetPanel<PanelStage>()->UpdateStageInfo();
}

void PanelStage::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::CHAPTER); });
    SetEventOnClick(btnChapter, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    // `m_row` is read at the click, so the run follows the chapter of the latest `OnShow`.
    SetEventOnClick(btnEnter, [this] { StartRun(*m_row, true); });
    SetEventOnClick(btnMissionInfo, [] {
        const auto popup = PopupManager::Get<UIPopupStageInfo>();
        popup->Set(1);
        popup->Show();
    });
}

// Runs again on a change of mode, so the row is fetched anew each time. The chapter is selected
// before the refresh because the markers read it from `Selection` for their labels.
void PanelStage::OnShow() {
    m_row = &Selection::OrdinaryChapter();
    Selection::SetSelectChapter(m_row->m_UniqueIndex);
    txtEnter->SetText(STR::TXT_BTN_BATTLE());
    txtWorlMap->SetText(STR::TXT_WORLDMAP());
    txtChapterName->SetText(STR::To("TXT_CHAPTER_TITLE_", m_row->m_UniqueIndex));
    ShowMode(GameManager::CHAPTER::IsClearNormal(m_row->m_UniqueIndex));
    UpdateStageInfo();
}

void PanelStage::OnLocalize() {
    txtCheckPointDesc->SetText(STR::TXT_UI_BATTLE_CHECKPOINT_DESC());
}

// The group and the current mission must be set before the map and the stars are drawn: both reach
// code that reads them from the shared state, not from arguments. Setting them later would draw
// the previous chapter's progress.
void PanelStage::UpdateStageInfo() {
    if (!IsShow()) return;
    const int group = Selection::StageGroupOf(*m_row);
    Selection::SetSelectStageGroup(group);
    txtEnergyCount->SetText(Format("X{0}", m_row->m_EnergyUse));
    MissionManager::Instance().SetCurrentMission(MissionManager::Instance().GetData(group));
    ShowMap(m_row->m_UniqueIndex);
    UpdateStars(group);
}

// Chapters count from 1 and slots from 0, so chapter 3 uses slot 2. `shown` refers to the slot
// itself, so a new map is kept there and used again next time. The resize comes first because it
// could move the slots.
void PanelStage::ShowMap(int chapter) {
    listStageGroup.resize(maps.size());
    Ref<PanelStageGroup>& shown = listStageGroup.at(chapter - 1);
    if (!shown) shown = maps[chapter - 1].Instantiate(mapRoot);
    // Slots of chapters not yet shown are empty and are skipped. The others are hidden, except the
    // one wanted.
    for (const Ref<PanelStageGroup> map : listStageGroup) {
        if (map) map->Set(map == shown);
    }
}

// With 17 stars the gauge reads "17/30". The three boxes stand at 10, 20 and 30 stars, each with
// its own reward index from the mission's row; `listStageRewardBox` must hold at least three
// entries, or `at` throws.
void PanelStage::UpdateStars(int group) {
    const int stars = MissionManager::Instance().GetEveryStarCount(group);
    txtStartGage->SetText(Format("{0}/{1}", stars, kAllStars));
    slider->SetRange(0, kAllStars);
    slider->SetValue(static_cast<float>(stars));

    const auto& rewards = *MissionManager::Instance().GetData(group)->GetRowMissionReward();
    const std::array groups{rewards.m_rewardIndex01, rewards.m_rewardIndex02, rewards.m_rewardIndex03};
    for (int i = 0; i < std::ssize(groups); ++i) listStageRewardBox.at(i)->Set(kStarsPerBox * (i + 1), groups[i]);
}

} // namespace game
