/*
 * Shows what a fusion made and what it returned, with a way on to a closer comparison. `OnShow`
 * keeps both items in members, because the details button is wired in `OnStart` and reads them
 * when it is tapped.
 */
#include "equipment/composition/UIPopupCompositionResult.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "common/icons/UIIconItem.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "equipment/composition/UIPopupComposeResult.h"

namespace game {

REGISTER(UIPopupCompositionResult, goExchange, iconExchange, btnDetail);

void UIPopupCompositionResult::OnStart() {
    Super::OnStart();
    // The button is optional, and without it there is nothing to wire.
    if (!btnDetail) return;
    SetEventOnClick(btnDetail, [this] {
        UIPopupComposeResult::Params params;
        params.prevItemData = m_prev;
        params.itemData = m_result;
        Hide();
        PopupManager::ActivePopup<UIPopupComposeResult>(params);
    });
}

void UIPopupCompositionResult::OnShow(const IParams* p) {
    Super::OnShow(p);
    Params params;
    KeepParams(p, params);
    m_prev = params.itemDataPrev;
    m_result = params.itemDataResult;
    SetComposition(params.itemDataPrev, params.itemDataResult);
    SetExchange(params.ExchangeItem, params.ExchangeItemValue);
}

void UIPopupCompositionResult::SetExchange(int item, int count) {
    // Index 0 means no material, so the icon is hidden and not filled.
    goExchange->SetActive(item > 0);
    if (item > 0) iconExchange->SetData(item, count, false);
}

} // namespace game
