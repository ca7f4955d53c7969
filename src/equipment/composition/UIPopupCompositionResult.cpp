#include "equipment/composition/UIPopupCompositionResult.h"

#include "engine/content/Register.h"
#include "equipment/icons/UIIconItem.h"

namespace game {

REGISTER(UIPopupCompositionResult, goExchange, iconExchange);

void UIPopupCompositionResult::OnShow(const IParams* p) {
    Super::OnShow(p);
    Params params;
    KeepParams(p, params);
    SetComposition(params.itemDataPrev, params.itemDataResult);
    SetExchange(params.ExchangeItem, params.ExchangeItemValue);
}

void UIPopupCompositionResult::SetExchange(int item, int count) {
    goExchange->SetActive(item > 0);
    if (item > 0) iconExchange->SetData(item, count, false);
}

} // namespace game
