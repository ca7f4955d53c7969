#pragma once

#include "app/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class UIIconAssets;

/// A grant and its count in the frame of its grade. Unlike an icon widget it takes no tap, so it can lie on a button.
class PanelLobbyShop_Package_Item : public Component {
    COMPONENT(PanelLobbyShop_Package_Item, Component);

public:
    /// Changes nothing for an id that is no grant.
    void Set(int itemIndex, int nitemCount);

private:
    Ref<Image> icon, imgGrade;
    Ref<Label> txtCount;
    Asset<UIIconAssets> iconAssets;
};

} // namespace game
