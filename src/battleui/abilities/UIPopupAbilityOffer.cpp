/*
 * Lays ability rows out on cards and applies the one that is taken. Offer must come first, since
 * it stores the rows and clears the flag that Take sets to refuse a second choice. Row and button
 * share an index, so there must be at least as many buttons as rows.
 */
#include "battleui/abilities/UIPopupAbilityOffer.h"

#include "common/abilities/UIAbilityFace.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr float kPassedOverAlpha = 0.25f;

} // namespace

REGISTER(UIPopupAbilityOffer, buttons, txtComment);

void UIPopupAbilityOffer::Offer(AbilityRows rows) {
    m_randomQueue = std::move(rows);
    isSelect = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Showing a card anew replays its entrance.
        buttons[i]->SetActive(false);
        // With 2 rows and 3 buttons, the third stays hidden.
        if (i >= m_randomQueue.size()) continue;
        buttons[i]->SetActive(true);
        buttons[i]->GetComponent<Group>()->SetAlpha(1);
        buttons[i]->GetComponent<UIAbilityFace>()->Show(*m_randomQueue[i]);
    }
}

bool UIPopupAbilityOffer::Take(size_t card) {
    // An index past the rows is refused as well, and nothing changes.
    if (isSelect || card >= m_randomQueue.size()) return false;
    isSelect = true;
    for (size_t i = 0; i < m_randomQueue.size(); ++i) {
        buttons[i]->GetComponent<UIAbilityFace>()->Show(*m_randomQueue[i]);
        buttons[i]->GetComponent<Group>()->SetAlpha(i == card ? 1 : kPassedOverAlpha);
    }

    const Data_AbilityRow& row = *m_randomQueue[card];
    txtComment->SetText(AbilityManager::GetAbilityComment(TypeOf(row)));
    // Rows with this unlock level heal by their m_MaxLv and raise no ability.
    if (row.m_UnlockLv == AbilityManager::HEAL_ZONE_UNLOCK_HEAL) {
        AbilityManager::Heal(TypeOf(row), row.m_MaxLv);
    } else {
        AbilityManager::Lvup(TypeOf(row));
    }
    // Drawn again after the level has changed, since the loop above showed the card as it was
    // before.
    buttons[card]->GetComponent<UIAbilityFace>()->Show(row);
    return true;
}

} // namespace game
