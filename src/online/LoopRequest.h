#pragma once

#include "app/Singleton.h"

namespace game {

/// Gets a lost connection back, by one step every few seconds of game time: the login if it is gone, else the server's
/// time.
class LoopRequest final : public SingletonDontDestroyed<LoopRequest> {
    COMPONENT(LoopRequest, SingletonDontDestroyed<LoopRequest>);

public:
    /// On, it starts over with a try at once. It ends by itself when the game is online.
    static void Active(bool on);
    /// Goes offline, and starts the loop.
    static void Disconnect();

private:
    Task coLoop();

    Task m_loop;
};

} // namespace game
