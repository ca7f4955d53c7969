#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIIconAssets;
class UIIconItem;

/// What the reward popups share: a title, and a row of item icons that scrolls when it is long and is emptied on
/// hiding.
class UIPopupRewardIcons : public UIPopupBase {
    COMPONENT(UIPopupRewardIcons, UIPopupBase);

public:
    const std::vector<Ref<UIIconItem>>& Icons() const { return iconItem; }

protected:
    void OnStart() override;
    void OnHide() override { ClearIcons(); }

    /// Id 0 adds none.
    void AddIcon(int itemId, int count);
    void ClearIcons();

    Ref<Label> txtTitle;
    Ref<Button> btnClose;

private:
    Asset<UIIconAssets> iconAssets;
    Ref<Object> grid;

    std::vector<Ref<UIIconItem>> iconItem;
};

} // namespace game
