#pragma once

#include "app/Prelude.h"
#include "engine/time/Date.h"

/// The energy that runs cost. It comes back by the uptime clock, so changing the system's date gains nothing.
namespace game::GameManager::ENERGY {

/// The stored keys, both checked.
inline constexpr std::string_view KEY_COUNT = "SYSTEM_ENERGY_COUNT", KEY_TIME = "SYSTEM_ENERGY";

/// May exceed `MAX_ENERGY` after a grant.
int Energy();
void SetEnergy(int value);

/// Where regeneration stops.
int MAX_ENERGY();
/// Seconds for one point.
int ENERGY_RECOVERY();

Date NowTime();
/// The moment from which the next point is counted; now while the energy is full. Reading it when none is stored, as on
/// a new device, stores now and fills the energy: never read it before the start-up merge. `StoredEnergyTime` is what
/// is stored, which goes up.
Date EnergyTime();
void SetEnergyTime(Date time);
std::string StoredEnergyTime();

/// Adds the points that the time passed has earned. Part of a period carries over.
void UpdateEnergy();
/// False, with nothing changed, if there is too little or none at all.
bool UseEnergy(int n);
/// Knows no cap.
void AddEnergy(int n);
/// Stops at `MAX_ENERGY`.
void AddEnergyByTime(int n);
void FullEnergy();
/// Energy is kept in no other place, so this is always 0.
inline int GetTotalEnergy() {
    return 0;
}

} // namespace game::GameManager::ENERGY
