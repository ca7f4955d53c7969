#pragma once

#include "app/Prelude.h"

namespace engine {
struct Style;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_AbilityRow;

/// Shows an ability: its picture in the frame of its family, and those of its name, description and level for which
/// the layout has a label.
class UIAbilityFace final : public Component {
    COMPONENT(UIAbilityFace, Component);

public:
    void Show(const Data_AbilityRow& row);
    /// With empty texts, as while a draw is spinning.
    void ShowPictureOnly(const Data_AbilityRow& row);
    float PictureAlpha() const;

private:
    Ref<Image> image, frame;
    OptionalRef<Label> textName, textInfo, textLevel;
    /// By the hundreds of an ability's number. Those beyond get the last.
    std::vector<const Style*> frames;
};

} // namespace game
