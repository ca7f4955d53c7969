/*
 * Shows an item or grant with its picture, grade frame, type badge and count. Data comes as an id,
 * as an item held by the base class, or as a bare picture path, and each way ends in ShowPicture.
 * A held item decides the count text and is needed for the equip and compose marks, which stay
 * hidden without one.
 */
#include "common/icons/UIIconItem.h"

#include "account/CDBItem.h"
#include "common/icons/UIIconAssets.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr int kComposeCount = 3;

// Materials show how many there are. Other items show their enchant level, such as +3, or nothing
// at level 0.
std::string CountText(const CDBItem& item) {
    if (item.Type() == eITEM_TYPE::MATERIAL) return Format("x{0}", item.Count());
    return item.EnchantLevel() > 0 ? Format("+{0}", item.EnchantLevel()) : "";
}

} // namespace

REGISTER(UIIconItem, imgIcon, imgGrade, txtCnt, txtEquip, goSelect, goLock, goNew, goCompose, goEquip, goTypeBG,
         listTypeIcon, EventClick);

void UIIconItem::SetData(int itemId, int count, bool isHideCount) {
    tableidx = itemId;
    itemcount = count;
    // A held item's own text wins over the count passed in. Without one, a negative count is
    // written as x0.
    const std::string countText = itemData ? CountText(*itemData) : Format("x{0}", std::max(count, 0));
    txtCnt->SetText(isHideCount ? "" : countText);

    // The item table is asked first, so an id found in both tables is shown as an item. A grant
    // has no grade or type here: it gets the first frame and type UNKNOWN.
    if (const auto* item = TableManager::_DATA_ITEM().GetRow(itemId)) {
        ShowPicture(item->m_Icon, item->m_Grade, TableExtensions::GetItemType(item));
    } else if (const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(itemId)) {
        ShowPicture(grant->m_Icon, 0, eITEM_TYPE::UNKNOWN);
    } else {
        // With an id in neither table the count is already written, but the earlier picture stays.
        Log::Info(Format("row == null : {0}", itemId));
    }
    // Each new content starts without the equip mark, so ShowEquip has to be called after SetData.
    ShowEquip(false);
}

void UIIconItem::SetData(const std::string& path, int grade) {
    ShowPicture(path, grade, eITEM_TYPE::UNKNOWN);
    txtCnt->SetText("");
    ShowEquip(false);
}

void UIIconItem::ShowPicture(const std::string& path, int grade, eITEM_TYPE type) {
    imgIcon->SetSprite(Asset<Sprite>(path));
    imgGrade->SetStyle(iconAssets->GetBG(grade));
    for (const UITypeIcon& badge : listTypeIcon) badge.go->SetActive(badge.type == type);
    // The badge's background goes with the badge: a type that isn't in the list shows neither.
    goTypeBG->SetActive(std::ranges::count(listTypeIcon, type, &UITypeIcon::type) > 0);
}

void UIIconItem::Refresh() {
    // Without an item this empties the text, even where a count was shown before.
    txtCnt->SetText(itemData ? CountText(*itemData) : "");
}

void UIIconItem::ShowSelect(bool tf) {
    UIIcon::ShowSelect(tf);
    goSelect->SetActive(tf);
}

void UIIconItem::ShowLock(bool tf) {
    UIIcon::ShowLock(tf);
    goLock->SetActive(tf);
}

void UIIconItem::ShowEquip(bool tf) {
    // Asking for the mark isn't enough: the held item must be equipped too.
    goEquip->SetActive(tf && itemData && itemData->IsEquip());
}

// The caller learns whether the mark really appeared, as asking for it doesn't make the item fit
// to compose.
bool UIIconItem::ShowComposeOn(bool tf) {
    const bool shown = tf && CanCompose();
    goCompose->SetActive(shown);
    return shown;
}

// Needs a held item with a fusion link, a level row for its present enchant level whose needed
// item exists, and enough pieces. The pieces are counted by table index: with two the answer is
// no, with three yes.
bool UIIconItem::CanCompose() const {
    const Data_ItemRow* row = itemData ? itemData->ItemRow() : nullptr;
    if (!row || row->m_LinkFusion == 0) return false;
    const auto* itemLevelRow =
        TableExtensions::GetRow(TableManager::_DATA_ITEMLEVEL(), row->m_linkLevel, itemData->EnchantLevel());
    if (!itemLevelRow || !TableManager::_DATA_ITEM().GetRow(itemLevelRow->m_needItemIndex1)) return false;
    return CDBItem::GetItemCount(itemData->TableIdx()) >= kComposeCount;
}

} // namespace game
