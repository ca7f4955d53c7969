#pragma once

#include "app/Singleton.h"
#include "ui/battle/hud/InstancePool.h"

namespace game {

/// Marks the places at which monsters are about to appear.
class UIRespawnManager final : public StaticUI<UIRespawnManager> {
    COMPONENT(UIRespawnManager, StaticUI<UIRespawnManager>);

public:
    /// The caller deactivates the marker when it has served.
    Ref<Object> Show(Vec3 pos);

private:
    Template<> marker;

    InstancePool<Object> m_queue;
};

} // namespace game
