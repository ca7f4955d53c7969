#pragma once

#include "common/missions/UIPopupWithMissions.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// In the lobby: the missions of the selected chapter, a page for each stage.
class UIPopupStageInfo final : public UIPopupWithMissions {
    COMPONENT(UIPopupStageInfo, UIPopupWithMissions);

public:
    /// Pages count from 1.
    void Set(int nMissionIndex);

protected:
    void OnStart() override;
    void OnShow(const IParams*) override { Set(m_nMisisonIndex); }

private:
    Ref<Label> txtChapterName, txtChapterInfo, txtStage;
    Ref<Image> imgChapter;
    Ref<Button> btnPrev, btnNext, btnOk;

    int m_nMisisonIndex = 1;
};

} // namespace game
