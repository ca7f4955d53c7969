#pragma once

#include "equipment/items/UIPopupItemGain.h"

namespace game {

class UIIconItem;

/// The item that a composition has made, and the materials that came back. Its details button compares the made item
/// with the one it came from.
class UIPopupCompositionResult final : public UIPopupItemGain {
    COMPONENT(UIPopupCompositionResult, UIPopupItemGain);

public:
    struct Params : IParams {
        ItemPtr itemDataPrev, itemDataResult;
        /// 0 if nothing came back.
        int ExchangeItem = 0;
        int ExchangeItemValue = 0;
    };

    void SetExchange(int item, int count);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    Ref<Object> goExchange;
    Ref<UIIconItem> iconExchange;
    OptionalRef<Button> btnDetail;
    ItemPtr m_prev, m_result;
};

} // namespace game
