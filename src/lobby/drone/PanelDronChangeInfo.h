#pragma once

#include "lobby/chapters/PanelChapterInfo.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// A chapter's card that leads to the summary of its expedition.
class PanelDronChangeInfo final : public PanelChapterInfo {
    COMPONENT(PanelDronChangeInfo, PanelChapterInfo);

public:
    void Set(int chapterIndex, bool isNew);

protected:
    void OnStart() override;

private:
    Ref<Button> btnChapterInfo;
    Ref<Object> goNewChapter;
    int chapter = 1;
};

} // namespace game
