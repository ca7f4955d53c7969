/*
 * Lays out the items received in a fixed set of slots and holds the popup open for a moment.
 * OnShow stamps the real time and starts the task that brings the exit button back, while the skip
 * button compares its click with that stamp.
 */
#include "shop/summon/UIPopupShopBuyResult02.h"

#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "shop/Till.h"
#include "shop/box/UIShopBuyResultItem.h"

namespace game {
namespace {

constexpr float kRevealSeconds = 2.5f;

} // namespace

REGISTER(UIPopupShopBuyResult02, itemList, btnExit, btnSkip);

void UIPopupShopBuyResult02::OnStart() {
    SetEventOnClick(btnExit, [this] { Hide(); });
    btnSkip->clicked.Add(this, [this] {
        if (Time::Real() - fTime > kRevealSeconds) Hide();
    });
}

void UIPopupShopBuyResult02::OnShow(const IParams* p) {
    KeepParams(p, m_params);
    m_wasShown = true;
    fTime = Time::Real();
    // Slots without an item are switched off: with ten slots and three items, slots 3 to 9 go.
    // Items beyond the last slot are not shown.
    for (size_t i = 0; i < itemList.size(); ++i) {
        itemList[i]->SetActive(i < m_params.itemList.size());
        if (i < m_params.itemList.size()) itemList[i]->Set(m_params.itemList[i]._index, m_params.itemList[i]._count);
    }
    GameManager::PlayFX("Eff_boss_rewardBox");
    StartTask(coOfferExit());
}

void UIPopupShopBuyResult02::OnHide() {
    // The exchange clears the flag, so one showing gives at most one notice.
    if (std::exchange(m_wasShown, false) && Till::IsInventoryFull())
        UIPopupMessage::ShowOK(STR::TXT_INVENTORY_MAX_MAIL_SEND());
}

Task UIPopupShopBuyResult02::coOfferExit() {
    btnExit->SetActive(false);
    co_await Wait::Seconds(kRevealSeconds);
    btnExit->SetActive(true);
}

} // namespace game
