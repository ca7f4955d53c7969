#pragma once

#include "app/Face.h"
#include "app/Prelude.h"

namespace engine {
class Timeline;
}

namespace game {

class MonsterBase;
class PlayerBase;
class UIPopupBase;
enum class eBATTLE_STATE;
struct Data_ItemRow;
struct Data_Stage_RewardRow;

/// What a run shows: its HUD and its popups. The battle's interface implements it, so the run knows its screens by this
/// face alone; without them, it shows nothing. A popup that opens comes back, to be waited for, and is empty when none
/// did. Every call does no more than the screens that exist at that moment allow.
class RunScreens : public Face<RunScreens> {
public:
    virtual ~RunScreens() = default;

    // The HUD.

    virtual void AllowPause(bool allowed) {}
    /// The boss bar, summing the health of `monsters`, in place of the experience bar.
    virtual void ShowBossBar(const std::vector<Ref<MonsterBase>>& monsters) {}
    /// The experience bar again.
    virtual void HideBossBar() {}
    /// The warning that a boss fight begins.
    virtual void ShowBossAlert(bool show) {}
    /// The box of a floor that comes in waves, with the wave and the seconds to the next.
    virtual void ShowWaves(bool show) {}
    virtual void SetWave(int current, int last) {}
    virtual void SetWaveTime(float seconds) {}
    virtual void SetLevel(int level) {}
    virtual void SetExp(float value) {}
    virtual void SetExp(float min, float max, float value) {}
    /// The run's coins: all of them, or some more.
    virtual void SetCoins(int count) {}
    virtual void AddCoins(int count) {}
    /// Tells of an item picked up.
    virtual void ShowPickUp(const Data_ItemRow* row) {}
    /// Flashes the screen whenever `player` is hurt.
    virtual void FollowHits(Ref<PlayerBase> player) {}
    /// Brings the bar over the player to it at once, for after a jump.
    virtual void SettlePlayerBar() {}
    /// Marks where a monster is about to come, for that long.
    virtual void WarnOfSpawn(Vec3 position, float seconds) {}

    // The popups.

    /// How a level's offer of abilities may be drawn again: not at all, for rubies, or for an ad.
    enum class Reroll { None, ForRubies, ForAd };
    virtual Ref<UIPopupBase> OfferLevelUp(Reroll reroll) { return {}; }
    /// The mileage's offer, which the level's offer opens when it is due: it is only found.
    virtual Ref<UIPopupBase> MileageOffer() { return {}; }
    /// The words that start the first floor.
    virtual void ShowStart() {}
    virtual Ref<UIPopupBase> OfferHeal() { return {}; }
    virtual Ref<UIPopupBase> OfferNewAbility() { return {}; }
    /// The button that skips `cutscene`, shown for that many seconds of it.
    virtual Ref<UIPopupBase> OfferSkip(Ref<Timeline> cutscene, float seconds) { return {}; }
    /// The drone's shop, selling these rows of its table.
    virtual Ref<UIPopupBase> OpenDroneShop(const std::vector<int>& products) { return {}; }
    /// The supplies of a cleared floor; `noMiss` for one cleared without a hit, which earns `noMissRow` if there is
    /// one.
    virtual Ref<UIPopupBase> OpenSupplies(bool noMiss, const Data_Stage_RewardRow* noMissRow,
                                          const std::vector<const Data_Stage_RewardRow*>& rows) {
        return {};
    }
    /// What the run's end, or the player's fall, shows.
    virtual void ShowOutcome(eBATTLE_STATE state) {}
};

} // namespace game
