#pragma once

#include "lobby/PanelWithMode.h"

namespace engine {
class Button;
class Label;
class ScrollView;
} // namespace engine

namespace game {

class PanelChapterInfo;
class PanelChapterRewardBox;
class PanelChapterScrollItem;
struct Data_ChapterRow;

/// The path of the ordinary chapters, from the first at the bottom. It shows and changes the stored selection.
class PanelChapter final : public PanelWithMode {
    COMPONENT(PanelChapter, PanelWithMode);

public:
    void UpdateChapter();
    void cbSelectChapter(const Data_ChapterRow& row);

protected:
    void OnStart() override;
    void OnShow() override;
    void OnLocalize() override;
    void OnModeChanged() override { OnShow(); }
    /// Not in `OnHide`, which also runs for a panel that the player has not seen.
    void OnDeactivated() override;

private:
    void UpdateRows();

    Ref<Label> txtChapter, txtEnter, txtBonusReward;
    Ref<Button> btnBack, btnStart;
    Ref<Object> goBonus, tsmContent;
    Ref<ScrollView> scroll;
    Ref<PanelChapterInfo> chapterInfo;
    /// On the card: it leads to the chapter's star boxes.
    Ref<PanelChapterRewardBox> rewardBox;

    /// From chapter 1 on.
    std::vector<Ref<PanelChapterScrollItem>> listChapterScroll;
};

} // namespace game
