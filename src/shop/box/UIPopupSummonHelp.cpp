/*
 * Builds the list of chances for one group of box items. Set sorts the rows, adds up their weights
 * and hands each line its row with the total, from which the line works out its percentage. Lines
 * are created once and then reused by later calls.
 */
#include "shop/box/UIPopupSummonHelp.h"

#include "app/EngineExtensions.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/box/UIPopupSummonHelpItem.h"

namespace game {
namespace {

struct SortSummonHelp {
    bool operator()(const Data_Shop_BoxItemRow* x, const Data_Shop_BoxItemRow* y) const {
        // Smaller weights come first; with equal weights the higher item id leads, so 12 stands
        // before 11.
        return x->m_Chance != y->m_Chance ? x->m_Chance < y->m_Chance : x->m_ItemId > y->m_ItemId;
    }
};

} // namespace

REGISTER(UIPopupSummonHelp, btnOk, txtTitle, rTsm, objItem);

void UIPopupSummonHelp::OnStart() {
    SetEventOnClick(btnOk, [this] { Hide(); });
}

void UIPopupSummonHelp::OnShow(const IParams*) {
    // Puts the content back at its top, as it may have been left scrolled.
    rTsm->SetAnchoredPosition({rTsm->AnchoredPosition().x, 0});
}

void UIPopupSummonHelp::Set(int boxItemGroupIndex) {
    auto rows = TableExtensions::GetRows(TableManager::_DATA_SHOP_BOXITEM(), boxItemGroupIndex);
    std::ranges::stable_sort(rows, SortSummonHelp());
    float total = 0;
    for (const auto* row : rows) total += row->m_Chance;

    while (listItem.size() < rows.size()) listItem.push_back(objItem.Instantiate(&rTsm->Owner()));
    for (size_t i = 0; i < listItem.size(); ++i) {
        // Lines left over from a longer group are hidden, not destroyed: after 8 rows, a group of
        // 5 hides the last 3.
        listItem[i]->SetActive(i < rows.size());
        if (i < rows.size()) listItem[i]->Set(*rows[i], total);
    }
}

} // namespace game
