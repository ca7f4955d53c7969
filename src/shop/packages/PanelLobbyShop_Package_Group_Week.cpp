/*
 * Shows the weekly package either on offer or as bought with a countdown. Set draws the state at
 * once, and OnFrame redraws it about once a second while the package is bought. When the time runs
 * out, SetTime itself clears the purchase.
 */
#include "shop/packages/PanelLobbyShop_Package_Group_Week.h"

#include "app/GlobalUtil.h"
#include "app/ServiceManager.h"
#include "data/rows/ShopRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/packages/PanelLobbyShop_Package.h"

namespace game {

REGISTER(PanelLobbyShop_Package_Group_Week, goTimeBottom, txtTimeBottom, btnComplete);

void PanelLobbyShop_Package_Group_Week::Set(const PackageList& listPackage, Callback<std::string> cbBuy) {
    Super::Set(listPackage, std::move(cbBuy));
    if (m_package) SetTime();
}

void PanelLobbyShop_Package_Group_Week::OnFrame() {
    if (!m_package || !m_package->isPurchased) return;
    // Frames of 0.25 seconds add up, so every fourth one refreshes the text.
    fTime += Time::Delta();
    if (fTime < 1) return;
    fTime = 0;
    SetTime();
}

void PanelLobbyShop_Package_Group_Week::SetTime() {
    const Span left = m_package->dateActive - ServiceManager::TIME();
    if (m_package->isPurchased && left <= Span()) {
        // Clearing the flag also stops OnFrame, so the record is removed once per purchase.
        m_package->isPurchased = false;
        m_package->dateActive = {};
        PanelLobbyShop_Package::RemovePackage(m_package->row->m_index);
    }
    // Read after the reset above, so an expired package gets its buy button back in this same
    // call.
    const bool bought = m_package->isPurchased;
    if (bought) txtTimeBottom->SetText(Format(STR::TXT_UNTIL_INIT(), GlobalUtil::GetTime(left)));
    goTimeBottom->SetActive(bought);
    btnComplete->SetActive(bought);
    btnBuy->SetActive(!bought);
}

} // namespace game
