/*
 * Shows the daily rewards as a board and ticks the paid days off. For an owner, OnShow draws the
 * days, then has CDBSpecialPackage check for due ones; if there are any, the board stays locked
 * until coTickOff redraws it two seconds later. FirstOpen plays the same delayed ticking from a
 * blank board.
 */
#include "shop/special/UIPopupSpecialPackageDetail.h"

#include "account/passes/CDBSpecialPackage.h"
#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/special/PanelLobbyShop_SpecialPackage.h"
#include "shop/special/UIPopupSpecialPackageDetailItem.h"

namespace game {
namespace {

constexpr float kTickOffSeconds = 2;

} // namespace

REGISTER(UIPopupSpecialPackageDetail, txtTitle, txtDesc, txtTerms, btnClose, listItem);

void UIPopupSpecialPackageDetail::OnStart() {
    SetEventOnClick(btnClose, [this] {
        if (!isItemCheck) Hide();
    });
}

void UIPopupSpecialPackageDetail::OnLocalize() {
    txtTerms->SetText(PanelLobbyShop_SpecialPackage::Terms());
}

void UIPopupSpecialPackageDetail::OnShow(const IParams*) {
    const bool owned = CDBSpecialPackage::IsActive();
    // Drawn before CheckItem, so that days paid by this opening still look unpaid until the
    // delayed redraw.
    ShowDays(owned);
    isItemCheck = owned && !CDBSpecialPackage::CheckItem().empty();
    if (isItemCheck) TickOffSoon();
}

void UIPopupSpecialPackageDetail::OnHide() {
    CDBSpecialPackage::CheckComplete();
}

void UIPopupSpecialPackageDetail::FirstOpen() {
    ShowDays(false);
    TickOffSoon();
}

void UIPopupSpecialPackageDetail::ShowDays(bool withTicks) {
    for (int day = 1; day <= std::ssize(listItem); ++day) {
        if (withTicks) {
            // Days count from 1 and the list from 0: day 1 is drawn by listItem[0].
            listItem[day - 1]->Set(day);
        } else {
            listItem[day - 1]->SetDefault(day);
        }
    }
}

void UIPopupSpecialPackageDetail::TickOffSoon() {
    // FirstOpen can follow an OnShow that has already started the delay; without this, the older
    // task would tick the days too early.
    StopAllTasks();
    StartTask(coTickOff());
}

Task UIPopupSpecialPackageDetail::coTickOff() {
    co_await Wait::Seconds(kTickOffSeconds);
    ShowDays(true);
    isItemCheck = false;
}

} // namespace game
