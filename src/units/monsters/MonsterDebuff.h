#pragma once

#include "app/Prelude.h"

namespace game {

class BaseBullet;
class EffectBase;
class MonsterBase;

/// The timed statuses on its object's monster. A status that is already there is neither renewed nor strengthened.
class MonsterDebuff final : public Component {
    COMPONENT(MonsterDebuff, Component);

public:
    enum class eSTATUS { UNKNOWN, BURN, FROZEN, ELECTRIC, POISON };

    /// Four ticks of 30 % of `dmg`, one every half second.
    void Burn(int dmg);
    /// Ten ticks of 15 %.
    void Poison(int dmg);
    /// Slows it to 70 %.
    void Frozen();
    /// Charges it for three seconds. While it is charged, each call sends lightning to its neighbours instead.
    void Electric(const BaseBullet* projectile);
    void OnLighting(const BaseBullet& projectile);
    /// Ends every status.
    void ReleaseDebuff();

    bool HasStatus(eSTATUS s) const;
    bool IsBurn() const { return HasStatus(eSTATUS::BURN); }
    bool IsFrozen() const { return HasStatus(eSTATUS::FROZEN); }
    bool IsElectric() const { return HasStatus(eSTATUS::ELECTRIC); }
    bool IsPoison() const { return HasStatus(eSTATUS::POISON); }
    /// The newest, or `UNKNOWN`.
    eSTATUS GetLastStaus() const { return m_queue.empty() ? eSTATUS::UNKNOWN : m_queue.back().status; }

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDeactivated() override { ReleaseDebuff(); }

private:
    struct Data {
        eSTATUS status = eSTATUS::UNKNOWN;
        /// Its whole length, in seconds.
        float remainTime = 0;
        int maxCount = 0;
        int tickDamage = 0;
        Color tickColor;

        float elapsedTime = 0;
        /// Ticks done.
        int count = 0;
        Ref<EffectBase> effect;
    };

    MonsterBase& Monster();
    void Add(Data data, const Template<>& effect);
    void HideEffect(const Data& data) const;

    Ref<MonsterBase> m_mon;
    std::vector<Data> m_queue;
    Task m_frozen;
};

} // namespace game
