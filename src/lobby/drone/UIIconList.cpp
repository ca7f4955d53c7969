/*
 * Keeps a pool of icons, of which the first m_shown are in use.
 */
#include "lobby/drone/UIIconList.h"

#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(UIIconList, iconAssets);

void UIIconList::Clear() {
    for (const Ref<UIIconItem>& icon : m_icons) icon->SetActive(false);
    m_shown = 0;
}

UIIconItem& UIIconList::Add() {
    // After a filling of 5 and a Clear, a filling of 7 makes only 2 new icons.
    if (m_shown == m_icons.size()) m_icons.push_back(iconAssets->GetItem(&Owner()));
    UIIconItem& icon = *m_icons[m_shown++];
    icon.SetActive(true);
    return icon;
}

} // namespace game
