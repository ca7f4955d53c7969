/*
 * Shows the price of the battle pass and the days left, and on a press of the button hands the
 * product over through `IAPManager`. Both texts are set anew at each showing.
 */
#include "shop/UIPopupBuyBattlePass.h"

#include "account/passes/CDBPass.h"
#include "app/EngineExtensions.h"
#include "app/popups/Refusals.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/IAPManager.h"
#include "shop/Till.h"

namespace game {
namespace {

/// With fewer days left, the text warns of the season's end.
constexpr int kAmpleDays = 15;

} // namespace

REGISTER(UIPopupBuyBattlePass, btnBuy, btnClose, txtTitle, txtDesc, txtRemainDay, txtPrice);

void UIPopupBuyBattlePass::OnStart() {
    SetEventOnClick(btnBuy, this, &UIPopupBuyBattlePass::Buy);
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupBuyBattlePass::OnShow(const IParams*) {
    const auto* product = TableManager::_DATA_SHOP_RUBY().GetRow("TXT_BATTLE_PASS");
    txtPrice->SetText(Till::PriceText(product, STR::TXT_PRICE_LOCALIZE_BATTLE_PASS()));
    const int days = CDBPass::GetRemainDay();
    // 14 days left bring the warning, 15 the ordinary text.
    txtRemainDay->SetText(Format(days < kAmpleDays ? STR::TXT_REMAIN_DAY2() : STR::TXT_REMAIN_DAY(), days));
}

void UIPopupBuyBattlePass::Buy() {
    // Offline the popup stays open, so the player can try again.
    if (!RequireOnline()) return;
    // The product comes from the pass's own row, whereas `OnShow` looks up the price under a fixed
    // key; both must lead to the same product.
    if (const auto* pass = TableManager::_DATA_BATTLEPASS().GetRow(1))
        IAPManager::HandOver(TableManager::_DATA_SHOP_RUBY().GetRow(pass->m_shopKey));
    Hide();
}

} // namespace game
