#pragma once

#include "lobby/PanelWithMode.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class PanelStageGroup;
class PanelStageRewardBox;
struct Data_ChapterRow;
struct Data_RewardRow;

/// The selected chapter's map, its stars and their boxes, and the button that starts a run.
class PanelStage final : public PanelWithMode {
    COMPONENT(PanelStage, PanelWithMode);

public:
    /// For a box that has just been marked as taken.
    static void GrantAndRefresh(const std::vector<const Data_RewardRow*>& rows);

    /// Also stores the selected stage group. Does nothing while the panel is hidden.
    void UpdateStageInfo();

protected:
    void OnStart() override;
    void OnShow() override;
    void OnLocalize() override;
    void OnModeChanged() override { OnShow(); }

private:
    void ShowMap(int chapter);
    void UpdateStars(int group);

    Ref<Slider> slider;
    Ref<Button> btnEnter, btnBack, btnChapter, btnMissionInfo;
    Ref<Label> txtChapterName, txtEnter, txtWorlMap, txtEnergyCount, txtCheckPointDesc, txtStartGage;
    /// From chapter 1 on. A map is built when it is first shown, under `mapRoot`.
    std::vector<Template<PanelStageGroup>> maps;
    Ref<Object> mapRoot;
    std::vector<Ref<PanelStageRewardBox>> listStageRewardBox;

    std::vector<Ref<PanelStageGroup>> listStageGroup;
    const Data_ChapterRow* m_row = nullptr;
};

} // namespace game
