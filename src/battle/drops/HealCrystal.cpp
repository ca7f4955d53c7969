/*
 * Heals the player when the crystal is picked up, then plays the effect, even if there is no
 * player to heal.
 */
#include "battle/drops/HealCrystal.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(HealCrystal);

void HealCrystal::OnItemGet() {
    if (const Ref<PlayerBase> player = PlayerBase::Main()) {
        // A crystal made with a heal value of 0 falls back on the player's own figure.
        player->Heal(fValue != 0 ? Math::ToInt(fValue) : player->DataChar().heal_recovery);
    }
    GameManager::PlayFX("Eff_heal");
}

} // namespace game
