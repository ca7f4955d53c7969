/*
 * Picks the one button that the bot should press on the battle's popups, without pressing it. The
 * helpers give an empty Ref when their popup is not active or its button cannot be tapped, so
 * ChooseButton takes the first in its order that is not empty. Ability cards are compared by Rank,
 * which weighs a fixed list of favourites and the player's health.
 */
#include "playtest/bot/Choices.h"

#include "app/popups/PopupManager.h"
#include "battleui/abilities/PopupBattleNewAbility.h"
#include "battleui/abilities/UIPopupHealZone.h"
#include "battleui/abilities/UIPopupLvup.h"
#include "battleui/abilities/UIPopupSkillMileage.h"
#include "battleui/hud/UIPopupSkip.h"
#include "battleui/pause/UIPopupPause.h"
#include "battleui/result/UIPopupBattleResurrection.h"
#include "battleui/supplies/UIPopupBattleSupplies.h"
#include "battleui/supplies/UIPopupDroneShop.h"
#include "data/rows/BattleRows.h"
#include "playtest/Sight.h"
#include "units/player/PlayerBase.h"

namespace playtest {

using namespace game;

namespace {

using enum eABILITY_TYPE;

/// The best first. Any other comes after these.
constexpr eABILITY_TYPE kFavourites[] = {MULTI,  FOWARD,   REBOUND,  ATK_UP_L, ATK_SPD_L, HP_UP_L,  LIGHTING,  FLAME,
                                         FROZEN, CRI_UP_L, ATK_UP_S, VAMPIRE,  POISON,    PIERCING, ATK_SPD_S, HP_UP_S};
// The share of full health below which the player counts as hurt.
constexpr float kHealBelow = 0.7f;

// Lower is better. MULTI gives 0, and an ability that is not among the 16 favourites gives 16.
// SHELTER_HEAL gives -1 for a hurt player, ahead of everything, and 17 otherwise, behind
// everything; without a player nobody is hurt.
ptrdiff_t Rank(const Data_AbilityRow* row) {
    const auto ability = static_cast<eABILITY_TYPE>(row->m_UniqueIndex);
    const Ref<PlayerBase> player = PlayerBase::Main();
    const bool isHurt = player && static_cast<float>(player->Hp()) < kHealBelow * static_cast<float>(player->MaxHp());
    if (ability == SHELTER_HEAL) return isHurt ? -1 : std::ssize(kFavourites) + 1;
    return std::ranges::find(kFavourites, ability) - std::begin(kFavourites);
}

/// The first of those fields of the popup that can be tapped, while it is shown.
template <class Popup>
Ref<Object> Tappable(std::initializer_list<std::string> fields) {
    if (!PopupManager::IsActive<Popup>()) return {};
    for (const std::string& field : fields) {
        const Ref<Object> button = Sight::Find(fmt::format("{}.{}", Popup::StaticType().name, field));
        if (Sight::IsShown(button) && Sight::WhyNotTappable(*button).empty()) return button;
    }
    return {};
}

template <class Popup>
Ref<Object> BestCard() {
    if (!PopupManager::IsActive<Popup>()) return {};
    const auto& offered = PopupManager::Get<Popup>()->Offered();
    if (offered.empty()) return {};
    // Relies on buttons[i] belonging to the i-th offer. Among equal ranks the first card wins, and
    // if the best card cannot be tapped, no other is tried.
    return Tappable<Popup>({fmt::format("buttons[{}]", std::ranges::min_element(offered, {}, Rank) - offered.begin())});
}

Ref<Object> FreePick() {
    // The confirming button comes first: once it can be tapped, picking a skill again would not
    // get any further.
    if (const Ref<Object> confirm = Tappable<UIPopupSkillMileage>({"btnSelectSkill"})) return confirm;
    if (!PopupManager::IsActive<UIPopupSkillMileage>()) return {};
    const Ref<Object> first = Sight::Find("UIPopupSkillMileage.listSkill[0]")->Find("btnSkill");
    return Sight::IsShown(first) && Sight::WhyNotTappable(*first).empty() ? first : nullptr;
}

} // namespace

Ref<Object> ChooseButton() {
    // The order is the priority. For UIPopupLvup, btnSelect stands before the cards, so a card is
    // picked only while that button cannot be tapped.
    const Ref<Object> buttons[] = {Tappable<UIPopupBattleResurrection>({"btnClose"}),
                                   Tappable<UIPopupPause>({"btnConitnue"}),
                                   Tappable<UIPopupDroneShop>({"btnClose"}),
                                   Tappable<UIPopupBattleSupplies>({"btnClose", "btnExit"}),
                                   Tappable<PopupBattleNewAbility>({"btnCancel"}),
                                   Tappable<UIPopupLvup>({"btnSelect"}),
                                   Tappable<UIPopupSkip>({"btnSkip"}),
                                   FreePick(),
                                   BestCard<UIPopupLvup>(),
                                   BestCard<UIPopupHealZone>()};
    const auto* found = std::ranges::find_if(buttons, [](Ref<Object> button) { return static_cast<bool>(button); });
    return found == std::end(buttons) ? nullptr : *found;
}

} // namespace playtest
