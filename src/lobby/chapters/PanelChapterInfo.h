#pragma once

#include "app/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// The card that describes the selected chapter.
class PanelChapterInfo : public Component {
    COMPONENT(PanelChapterInfo, Component);

public:
    void Set(int chapterIndex);

private:
    Ref<Label> labelTitle, labelName, labelInfo;
    /// How long the drone's expedition there takes.
    OptionalRef<Label> labelTime;
    Ref<Image> imgChapter;
};

} // namespace game
