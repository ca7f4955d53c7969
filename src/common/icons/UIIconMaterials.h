#pragma once

#include "common/icons/UIIcon.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// An amount of gold, or of the material that its template shows.
class UIIconMaterials final : public UIIcon {
    COMPONENT(UIIconMaterials, UIIcon);

public:
    using UIIcon::SetData;
    /// The count is always shown.
    void SetData(int itemId, int count, bool isHideCount) override;
    void Refresh() override;

private:
    Ref<Image> imgIcon;
    Ref<Label> txtCnt;
};

} // namespace game
