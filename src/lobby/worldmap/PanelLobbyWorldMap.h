#pragma once

#include "lobby/PanelWithMode.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_ChapterRow;

/// The chapters one at a time, with arrows along their chain. No button of the lobby leads here.
class PanelLobbyWorldMap final : public PanelWithMode {
    COMPONENT(PanelLobbyWorldMap, PanelWithMode);

public:
    void EventChapterLeft();
    void EventChapterRight();
    void EventClickBattleStart();

protected:
    void OnStart() override;
    void OnShow() override;
    void OnModeChanged() override { UpdateChapterInfo(); }

private:
    /// In the mode in which it was last played. Null changes nothing.
    void Select(const Data_ChapterRow* chapter);
    void UpdateChapterInfo();

    Ref<Button> btnReturn, btnBattleStart, btnChapterL, btnChapterR;
    Ref<Label> txtNewChapter, txtChapter, txtChapterName, txtChapterInfo, txtStageProgress, txtEnergyUse;
    Ref<Image> goChapterImage;
    Ref<Object> goLockChapter, goStartLock;

    const Data_ChapterRow* m_row = nullptr;
};

} // namespace game
