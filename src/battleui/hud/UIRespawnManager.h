#pragma once

#include "app/Singleton.h"
#include "battleui/hud/InstancePool.h"

namespace game {

/// Marks the places at which monsters are about to appear.
class UIRespawnManager final : public StaticUI<UIRespawnManager> {
    COMPONENT(UIRespawnManager, StaticUI<UIRespawnManager>);

public:
    void Show(Vec3 pos, float seconds);

private:
    Template<> marker;

    InstancePool<Object> m_queue;
};

} // namespace game
