/*
 * Drives fusion by hand or as an automatic run, both through one queue of picks. Manual changes go
 * through `Pick`, which redraws the marks, the source icons and the buttons from the queue. A
 * successful fusion lists the inventory anew and empties the queue. An automatic run keeps its
 * plan in `listAuto`, loads three at a time into the queue and fuses them with the same routine as
 * the button, once the player has agreed.
 */
#include "equipment/composition/PanelLobbyComposition.h"

#include "app/EngineExtensions.h"
#include "app/LobbyTutorial.h"
#include "app/audio/Sound.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "common/icons/UIIconItem.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "equipment/composition/Fusion.h"
#include "equipment/composition/UIPopupAutoComposition.h"
#include "equipment/composition/UIPopupCompositionResult.h"
#include "equipment/items/UIPopupUpgradeResult.h"

namespace game {
namespace {

constexpr int kTutorialArmor = 20101;

bool Contains(const std::vector<ItemPtr>& items, const ItemPtr& item) {
    return std::ranges::count(items, item) > 0;
}

} // namespace

REGISTER(PanelLobbyComposition, btnBack, btnComposition, btnAutoComposition, m_icon01, m_icon02, m_icon03);

void PanelLobbyComposition::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::INVENTORY); });
    SetEventOnClick(btnComposition, this, &Self::EventClickComposition);
    SetEventOnClick(btnAutoComposition, this, &Self::EventClickAutoComposition);
}

void PanelLobbyComposition::OnActivated() {
    // Paired with the removal in `OnDeactivated`, which takes this panel off the event again.
    CDBItem::Events()._EventItemEquip.Add(this, &Self::EventItemEquip);
}

void PanelLobbyComposition::OnDeactivated() {
    CDBItem::Events()._EventItemEquip.Remove(this);
}

void PanelLobbyComposition::EventItemEquip(ItemPtr item) {
    if (item) UpdateModel(*item);
}

void PanelLobbyComposition::OnShow() {
    UpdateInventory();
    ScrollToTop();
}

void PanelLobbyComposition::SetTutorial() {
    for (const Ref<UIIconItem>& icon : m_listItem) icon->SetActive(icon->TableIdx() == kTutorialArmor);
}

void PanelLobbyComposition::UpdateInventory() {
    list = Fusion::Candidates();
    ShowItems(list);
    for (const Ref<UIIconItem>& icon : m_listItem) icon->ShowEquip(true);
    // Comes after `ShowItems`, because the marks are set on the icons in `m_listItem`.
    Pick({});
}

void PanelLobbyComposition::Pick(std::vector<ItemPtr> picks) {
    m_compositionQueue = std::move(picks);
    UpdateSelectQueue();
    UpdateSource();
    UpdateButton();
}

void PanelLobbyComposition::UpdateSelectQueue() {
    // Group 0 stands for an empty queue, which locks nothing. With a pick, the icons of other
    // groups are locked.
    const int group = m_compositionQueue.empty() ? 0 : Fusion::GroupOf(*m_compositionQueue.front());
    for (const Ref<UIIconItem>& icon : m_listItem) {
        icon->ShowSelect(Contains(m_compositionQueue, icon->ItemData()));
        icon->ShowLock(group != 0 && Fusion::GroupOf(*icon->ItemData()) != group);
    }
}

void PanelLobbyComposition::UpdateSource() {
    const std::array sources{m_icon01, m_icon02, m_icon03};
    for (size_t i = 0; i < sources.size(); ++i) {
        // With two picks the first two icons show and the third is hidden, and the queue is not
        // read past its end.
        sources[i]->SetActive(i < m_compositionQueue.size());
        if (i < m_compositionQueue.size()) sources[i]->SetData(m_compositionQueue[i]);
    }
}

// One button needs a full queue and the other an empty one, so with one or two picks neither
// shows.
void PanelLobbyComposition::UpdateButton() {
    btnComposition->SetActive(m_compositionQueue.size() == Fusion::kSources);
    btnAutoComposition->SetActive(m_compositionQueue.empty());
}

void PanelLobbyComposition::EventClickItem(Ref<UIIconItem> icon) {
    const ItemPtr item = icon->ItemData();
    std::vector<ItemPtr> picks = m_compositionQueue;
    if (picks.empty()) {
        picks = Fusion::PicksFor(item, list);
    } else if (Contains(picks, item)) {
        // Taking out the first pick makes the next one the base, and with it the source of the
        // result's enchant level.
        std::erase(picks, item);
    } else if (picks.size() < Fusion::kSources && Fusion::GroupOf(*item) == Fusion::GroupOf(*picks.front())) {
        // A fourth item, or one of another group, fails the test above and leaves the picks as
        // they were.
        picks.push_back(item);
    }
    Pick(std::move(picks));
    GameManager::PlayButton();
}

void PanelLobbyComposition::EventClickComposition() {
    if (m_compositionQueue.size() != Fusion::kSources) return;
    const auto outcome = Fusion::Compose(m_compositionQueue);
    if (!outcome) {
        UIPopupMessage::ShowOK(Format(STR::To("TXT_POPUP_ERROR_CODE"), 1));
        return;
    }
    LobbyTutorial::Get().NoteComposed();
    GameManager::PlayFX("Eff_fusion");
    UIPopupCompositionResult::Params params;
    // The queue is read here, before `UpdateInventory` empties it below.
    params.itemDataPrev = m_compositionQueue.front();
    params.itemDataResult = outcome->result;
    params.ExchangeItem = outcome->refund.index;
    params.ExchangeItemValue = outcome->refund.count;
    PopupManager::ActivePopup<UIPopupCompositionResult>(params);
    UpdateInventory();
}

void PanelLobbyComposition::EventClickAutoComposition() {
    if (!m_compositionQueue.empty()) return;
    listAuto = Fusion::AddListAuto(list);
    if (listAuto.empty()) {
        UIPopupMessage::ShowOK(STR::TXT_AUTO_COMPOSITION_POPUP_NOTHING());
        return;
    }
    // Shows the first three and the whole plan behind the question. A refusal clears them through
    // `Pick`.
    PickAuto();
    // One enchanted item anywhere in the plan is enough for the warning, not just one in the first
    // three.
    const bool isWarning = std::ranges::any_of(listAuto, [](const ItemPtr& item) { return item->EnchantLevel() > 0; });
    UIPopupAutoComposition::ShowYN(Format(STR::TXT_AUTO_COMPOSITION_POPUP(), listAuto.size()), isWarning,
                                   [panel = Ref(this)](bool isOK) { panel->AutoComposition(isOK); });
}

void PanelLobbyComposition::PickAuto() {
    m_compositionQueue.assign(listAuto.begin(), listAuto.begin() + Fusion::kSources);
    // `Pick` is not used here, since it would mark only the three in the queue and not the rest of
    // the plan.
    UpdateSource();
    for (const Ref<UIIconItem>& icon : m_listItem) icon->ShowSelect(Contains(listAuto, icon->ItemData()));
}

void PanelLobbyComposition::AutoComposition(bool isOK) {
    if (!isOK) return Pick({});
    // Ends a run that may still be waiting, so that two runs do not draw on the same `listAuto`.
    StopAllTasks();
    StartTask(StartAutoComposition());
}

Task PanelLobbyComposition::StartAutoComposition() {
    while (true) {
        // Expects `PickAuto` to have put these three in the queue already, so they leave the plan
        // as they are fused. With six planned, three are fused, the next three are picked, the
        // loop waits for the popups to close, and the second pass fuses them and ends.
        listAuto.erase(listAuto.begin(), listAuto.begin() + Fusion::kSources);
        EventClickComposition();
        if (listAuto.empty()) break;
        // Must follow the fusion, which has just emptied the queue.
        PickAuto();
        while (PopupManager::IsActive<UIPopupUpgradeResult>() || PopupManager::IsActive<UIPopupCompositionResult>())
            co_await Wait::Frame();
    }
    UpdateInventory();
}

} // namespace game
