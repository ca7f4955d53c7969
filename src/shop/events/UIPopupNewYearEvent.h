#pragma once

#include "engine/content/Template.h"
#include "shop/events/UIPopupEvent.h"
#include "shop/events/UIPopupNewYearEventGetItem.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// Explains the lucky bags and counts those found. There is nothing to claim: they pay at the end of a run.
class UIPopupNewYearEvent final : public UIPopupEvent {
    COMPONENT(UIPopupNewYearEvent, UIPopupEvent);

protected:
    void OnShow(const IParams* p) override;

private:
    Template<UIPopupNewYearEventGetItem> prefNewYearEventItem;
    Ref<Object> tsmScroll;
    Ref<Label> txtDate, txtGetLuckyBag;
};

} // namespace game
