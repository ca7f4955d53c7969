/*
 * Advertises the daily reward package once a day and leads to the shop. isAvailable both decides
 * and records the showing, so call it only when the popup will follow.
 */
#include "shop/special/UIPopupSpecialPackage.h"

#include "account/CheckedPrefs.h"
#include "app/EngineExtensions.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/navigation/PanelManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/SyncedRecords.h"

namespace game {

REGISTER(UIPopupSpecialPackage, txtTitle, txtDesc, btnDetail, btnClose);

namespace {

constexpr std::string_view kDayKey = "UIPopupSpecialPackage";
const bool kDayNamed = NameDeviceOnly({std::string(kDayKey), "a notice shown once a day here"});

} // namespace

bool UIPopupSpecialPackage::isAvailable() {
    const int today = ServiceManager::TIME().DayOfYear();
    // Being offline returns before the day is stored, so the turn remains for later that day. With
    // day 45 stored, asking again on day 45 gives false, and on day 46 true.
    if (!NetworkBase::isConnect() || CheckedPrefs::GetInt(kDayKey) == today) return false;
    CheckedPrefs::SetInt(kDayKey, today);
    return true;
}

void UIPopupSpecialPackage::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    SetEventOnClick(btnDetail, [this] {
        PanelManager::Instance().ChangePanel(PANEL::SHOP);
        Hide();
    });
}

} // namespace game
