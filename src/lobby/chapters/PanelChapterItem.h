#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_ChapterRow;

/// The button of one chapter on the path, with the stretch of path that leads up to it.
class PanelChapterItem final : public Component {
    COMPONENT(PanelChapterItem, Component);

public:
    using SelectCallback = Callback<const Data_ChapterRow&>;

    void Set(int chapter, SelectCallback cb);
    void OnClickChapterItem();

    SelectCallback cbSelectChapter;

protected:
    void OnStart() override;

private:
    void ShowState(bool isUnlock, int chapter);

    /// One for each ten stars earned, from none on.
    std::vector<Ref<Object>> listStar;
    Ref<Label> txtChapter, txtChapterUnlock;
    Ref<Button> btnChapterItem;
    Ref<Image> imgIcon;
    /// `goUnlock` is what a locked chapter shows.
    Ref<Object> goOpen, goUnlock, goSelect, goNew, goLineBack, goLineActive, goLineNew;

    const Data_ChapterRow* m_row = nullptr;
};

} // namespace game
