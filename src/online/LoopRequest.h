#pragma once

#include "app/Singleton.h"

namespace game {

/// Gets a lost connection back, by one step of `NetworkBase::IsConnect` every few seconds of game time.
class LoopRequest final : public SingletonDontDestroyed<LoopRequest> {
    COMPONENT(LoopRequest, SingletonDontDestroyed<LoopRequest>);

public:
    /// On, it starts over with a try at once. It ends by itself when the game is online.
    static void Active(bool on);

private:
    Task coLoop();

    Task m_loop;
};

} // namespace game
