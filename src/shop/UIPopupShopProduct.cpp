/*
 * Closes the sheet when its button is pressed, and does nothing else.
 */
#include "shop/UIPopupShopProduct.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupShopProduct, btnOK);

void UIPopupShopProduct::OnStart() {
    SetEventOnClick(btnOK, [this] { Hide(); });
}

} // namespace game
