#pragma once

#include "lobby/chapters/ChapterPathItem.h"

namespace game {

/// The button of one chapter on the chapter panel's path.
class PanelChapterItem final : public ChapterPathItem {
    COMPONENT(PanelChapterItem, ChapterPathItem);

public:
    using SelectCallback = Callback<const Data_ChapterRow&>;

    void Set(int chapter, SelectCallback cb);
    void OnClickChapterItem() override;

    SelectCallback cbSelectChapter;

private:
    Ref<Object> goNew, goLineNew;
    const Data_ChapterRow* m_row = nullptr;
};

} // namespace game
