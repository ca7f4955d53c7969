#pragma once

#include "lobby/chapters/PanelChapterItem.h"

namespace game {

/// One row of the zigzag path: an odd chapter on the left, or an even one on the right.
class PanelChapterScrollItem final : public Component {
    COMPONENT(PanelChapterScrollItem, Component);

public:
    /// Above the rows that `parent` already has.
    static Ref<PanelChapterScrollItem> Create(int chapterIndex, Ref<Object> parent);

    /// Forgets the callback.
    void Set(int chapterIndex);
    void SetCallBack(PanelChapterItem::SelectCallback cb) { item->cbSelectChapter = std::move(cb); }

private:
    Ref<PanelChapterItem> leftItem, rightItem;

    Ref<PanelChapterItem> item;
};

} // namespace game
