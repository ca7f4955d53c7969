#pragma once

#include "app/Singleton.h"
#include "battleui/hud/InstancePool.h"

namespace game {

class UIDamageItem;

/// Shows the numbers and words of a fight at places in the world. Without one in the scene the calls do nothing.
class UIDamageManager final : public StaticUI<UIDamageManager> {
    COMPONENT(UIDamageManager, StaticUI<UIDamageManager>);

public:
    /// Damage to a monster. One monster shows at most three numbers of each kind; `zoneUnitIndex` 0 has no such limit.
    /// Each number takes the nearest place where no shown number meets it while both are in sight, from its opening
    /// pop to its fade, so that those of a volley stay readable; where there is none, it hides those that it would
    /// meet.
    static void Show(Vec3 pos, int dmg, bool isCirtical, int zoneUnitIndex);
    static void ShowPlayer(Vec3 pos, int dmg);
    static void ShowPlayerHeal(Vec3 pos, int dmg);
    static void ShowPlayerMiss(Vec3 pos);
    static void ShowPlayerMovingShot(Vec3 pos);
    static void ShowHeadShot(Vec3 pos);

    /// Where the text for a hit at `pos` stands.
    static Vec3 CalcPositon(Vec3 pos);

protected:
    /// Takes what the units tell, while it is the one that serves the static calls.
    void OnWake() override;

private:
    enum Kind { kNormal, kCritical, kPlayer, kPlayerHeal, kPlayerMiss, kHeadShot, kMovingShot, kKindCount };

    /// Empty without a manager.
    static Ref<UIDamageItem> Take(Kind kind, int zoneUnitIndex = 0);
    /// The offset on the screen from `point` at which `coming` meets the fewest shown numbers on their way, the
    /// nearest first. Those that it would meet even there are hidden.
    Vec2 MakeRoom(Vec3 point, const UIDamageItem& coming);

    /// One for each kind, in that order.
    std::vector<Template<UIDamageItem>> templates;

    std::array<InstancePool<UIDamageItem>, kKindCount> m_queues;
};

} // namespace game
