/*
 * Shows the tree's pieces by how many event items the player holds. Set decides every piece anew,
 * so it can be called again when the count changes; Hide clears them all.
 */
#include "lobby/ChristmasTreeController.h"

#include "account/CDBItem.h"
#include "account/events/CDBEvent.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(ChristmasTreeController, Tree);

void ChristmasTreeController::OnActivated() {
    CDBEvent::_EventEndCollection().Add(this, [this](CDBEvent::Kind kind) {
        if (kind == CDBEvent::Kind::Christmas) Hide();
    });
}

void ChristmasTreeController::OnDeactivated() {
    CDBEvent::_EventEndCollection().Remove(this);
}

void ChristmasTreeController::Set(const Data_EventRow& row) {
    const auto& rewards = TableExtensions::GetRows(TableManager::_DATA_EVENT_REWARDGROUP(), row.m_group);
    const int held = CDBItem::GetItemCount(row.m_eventItemIndex);
    for (const TreeObject& piece : Tree) {
        // Piece and reward are matched by order. If the reward asks for 30, the piece is hidden at
        // 29 and shown at 30; without a matching reward it stays hidden.
        const auto reward = std::ranges::find(rewards, piece.order, &Data_Event_RewardGroupRow::m_order);
        piece.obj->SetActive(reward != rewards.end() && held >= (*reward)->m_targetCount);
    }
}

void ChristmasTreeController::Hide() {
    for (const TreeObject& piece : Tree) piece.obj->SetActive(false);
}

} // namespace game
