#pragma once

#include "lobby/chapters/ChapterPathItem.h"

namespace game {

struct Data_DronRow;

/// One destination on the drone's path. A chapter opens for the drone once it is cleared.
class PanelDronChangeItem final : public ChapterPathItem {
    COMPONENT(PanelDronChangeItem, ChapterPathItem);

public:
    using SelectCallback = Callback<const Data_DronRow&>;

    void Set(int chapter, SelectCallback cb);
    /// Does nothing until the drone is back and collected.
    void OnClickChapterItem() override;

private:
    Ref<Label> txtTime;
    Ref<Object> goTime, goDronIng;

    const Data_DronRow* m_row = nullptr;
    SelectCallback cbSelectChapter;
};

} // namespace game
