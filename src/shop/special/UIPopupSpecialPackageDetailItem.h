#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;

/// One day on the daily package's board.
class UIPopupSpecialPackageDetailItem final : public Component {
    COMPONENT(UIPopupSpecialPackageDetailItem, Component);

public:
    /// `index` is the day, from 1. It is ticked off if it has been paid.
    void Set(int index);
    /// The same, never ticked off.
    void SetDefault(int index);

private:
    void ShowDay(int index, bool paid);

    Ref<PanelLobbyShop_Package_Item> item;
    Ref<Object> goGet;
    Ref<Label> txtNum;
};

} // namespace game
