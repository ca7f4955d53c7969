#pragma once

#include "app/popups/UIPopupBase.h"
#include "engine/content/Template.h"
#include "shop/events/UIEventDungeon.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Lists the daily dungeons, a card each.
class UIPopupEventDungeon final : public UIPopupBase {
    COMPONENT(UIPopupEventDungeon, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { rtContent->DestroyChildren(); }

private:
    Ref<Button> btnClose;
    Ref<Object> rtContent;
    Template<UIEventDungeon> ListItem;
};

} // namespace game
