#include "account/Energy.h"

#include "account/CheckedPrefs.h"
#include "data/TableManager.h"
#include "engine/time/Clock.h"

namespace game::GameManager::ENERGY {
namespace {

/// For both limits, when the account table does not give them.
constexpr int kFallbackLimit = 20;

struct Looks : ProfileState {
    /// The last look at a full energy.
    std::optional<Date> lastFull;
};

int Limit(int Data_AccountRow::* column) {
    const auto* row = TableManager::_DATA_ACCOUNT().GetRow(1);
    return row && row->*column > 0 ? row->*column : kFallbackLimit;
}

} // namespace

int Energy() {
    return CheckedPrefs::GetInt(KEY_COUNT);
}

void SetEnergy(int value) {
    CheckedPrefs::SetInt(KEY_COUNT, value);
}

int MAX_ENERGY() {
    return Limit(&Data_AccountRow::m_energy_max);
}

int ENERGY_RECOVERY() {
    return Limit(&Data_AccountRow::m_energy_time);
}

Date NowTime() {
    return Clock::Uptime();
}

Date EnergyTime() {
    const auto stored = Date::Parse(CheckedPrefs::GetString(KEY_TIME));
    const Date now = NowTime();
    // A full energy counts from now. That is stored only once the energy is below the maximum, since every write asks
    // for an upload and the lobby looks in every frame; what falls below it meanwhile counts from the last look.
    std::optional<Date>& seenFull = State<Looks>().lastFull;
    if (stored && Energy() >= MAX_ENERGY()) {
        seenFull = now;
        return now;
    }
    if (!stored) {
        SetEnergyTime(now);
        FullEnergy();
        return now;
    }
    if (seenFull && *seenFull > *stored) SetEnergyTime(*seenFull);
    const Date point = std::max(*stored, seenFull.value_or(*stored));
    seenFull.reset();
    return point;
}

std::string StoredEnergyTime() {
    return CheckedPrefs::GetString(KEY_TIME);
}

void SetEnergyTime(Date time) {
    CheckedPrefs::SetString(KEY_TIME, time.ToString());
}

void UpdateEnergy() {
    const Date point = EnergyTime();
    const Date now = NowTime();
    if (point > now) {
        Log::Error(fmt::format("GameManager::UpdatEnergy() invalidData ->  nowTime: {} + energyTime:{}", now.ToString(),
                               point.ToString()));
    }
    const double dEnergySeconds = (now - point).TotalSeconds();
    const double periods = std::floor(dEnergySeconds / ENERGY_RECOVERY());
    if (periods < 1) return;
    AddEnergyByTime(Math::ToInt(periods));
    SetEnergyTime(point.AddSeconds(periods * ENERGY_RECOVERY()));
}

bool UseEnergy(int n) {
    const int energy = Energy();
    if (energy <= 0 || energy < n) return false;
    if (energy >= MAX_ENERGY()) SetEnergyTime(NowTime());
    SetEnergy(energy - n);
    return true;
}

void AddEnergy(int n) {
    SetEnergy(Math::SaturatingAdd(Energy(), n));
}

void AddEnergyByTime(int n) {
    if (n > 0 && Energy() < MAX_ENERGY()) SetEnergy(std::min(Math::SaturatingAdd(Energy(), n), MAX_ENERGY()));
}

void FullEnergy() {
    if (Energy() < MAX_ENERGY()) SetEnergy(MAX_ENERGY());
}

} // namespace game::GameManager::ENERGY
