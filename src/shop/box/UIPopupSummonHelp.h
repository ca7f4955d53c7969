#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
class Rect;
} // namespace engine

namespace game {

class UIPopupSummonHelpItem;

/// Lists what a box or a summon may give, and how likely each is, the rarest first.
class UIPopupSummonHelp final : public UIPopupBase {
    COMPONENT(UIPopupSummonHelp, UIPopupBase);

public:
    /// Takes a group of Data_Shop_BoxItem.
    void Set(int boxItemGroupIndex);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    Ref<Button> btnOk;
    Ref<Label> txtTitle;
    /// The list's content.
    Ref<Rect> rTsm;
    Template<UIPopupSummonHelpItem> objItem;

    std::vector<Ref<UIPopupSummonHelpItem>> listItem;
};

} // namespace game
