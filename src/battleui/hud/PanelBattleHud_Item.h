#pragma once

#include "app/Prelude.h"

namespace engine {
class Group;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_ItemRow;

/// Tells of an item that was picked up, and fades away.
class PanelBattleHud_Item final : public Component {
    COMPONENT(PanelBattleHud_Item, Component);

public:
    void Show(const Data_ItemRow& row);

private:
    Task coFade();

    Ref<Group> canvasGroup;
    Ref<Label> textItem;
    Ref<Image> image;
};

} // namespace game
