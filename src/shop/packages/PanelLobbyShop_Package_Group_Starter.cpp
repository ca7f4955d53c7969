/*
 * Adds tabs to the package card: lighting a tab shows the package at the same position in the
 * list. Set lets the base card show the first package, then picks the heading, captions the tabs
 * and lights the first one.
 */
#include "shop/packages/PanelLobbyShop_Package_Group_Starter.h"

#include "data/rows/ShopRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

REGISTER(PanelLobbyShop_Package_Group_Starter, listGroup, listToggle);

void PanelLobbyShop_Package_Group_Starter::OnStart() {
    Super::OnStart();
    for (size_t i = 0; i < listToggle.size(); ++i) {
        listToggle[i]->onChanged.Add(this, [this, i](bool on) {
            // Lighting one tab may put another out; only the lit one may choose the package.
            if (on) ShowPackage(i);
        });
    }
}

void PanelLobbyShop_Package_Group_Starter::Set(const PackageList& listPackage, Callback<std::string> cbBuy) {
    Super::Set(listPackage, std::move(cbBuy));
    // Two packages turn on the first heading, one turns on the last, and an empty list turns off
    // both.
    listGroup.front()->SetActive(listPackage.size() > 1);
    listGroup.back()->SetActive(listPackage.size() == 1);
    for (size_t i = 0; i < std::min(listToggle.size(), listPackage.size()); ++i)
        listToggle[i]->Caption()->SetText(STR::To(listPackage[i]->row->m_name));
    // The lit tab must be that of the package which the button buys.
    for (const Ref<Toggle> tab : listToggle) tab->SetOnSilently(tab == listToggle.front());
}

} // namespace game
