/*
 * Lists the ruby packs in a popup that closes by its button or through the callback given to the
 * packs.
 */
#include "shop/ruby/UIPopupBuyRuby.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/cards/UIShopRubyItem.h"

namespace game {

REGISTER(UIPopupBuyRuby, items, btnClose, txtTitle);

void UIPopupBuyRuby::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupBuyRuby::OnShow(const IParams* p) {
    // Opened without parameters, it must not keep an earlier caller's onClose.
    if (!KeepParams(p, m_params)) m_params = {};
    UIShopRubyItem::Fill(items, [this] { Hide(); });
}

} // namespace game
