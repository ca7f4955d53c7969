#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_ChapterRow;

/// The base of a chapter's button on a zigzag path, with the stretch of path that leads up to it.
class ChapterPathItem : public Component {
    COMPONENT(ChapterPathItem, Component);

public:
    virtual void OnClickChapterItem() = 0;

protected:
    void OnStart() override;

    /// Its name, its picture, and the stars of that stage group. Null leaves it nameless.
    void ShowChapter(const Data_ChapterRow* row, int stageGroup);
    void ShowState(int chapter, bool isUnlock, bool isSelected);

private:
    /// One for each ten stars earned, from none on.
    std::vector<Ref<Object>> listStar;
    Ref<Label> txtChapter, txtChapterUnlock;
    Ref<Button> btnChapterItem;
    Ref<Image> imgIcon;
    /// `goUnlock` is what a locked chapter shows.
    Ref<Object> goOpen, goUnlock, goSelect, goLineBack, goLineActive;
};

} // namespace game
