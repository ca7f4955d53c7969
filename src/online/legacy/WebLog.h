#pragma once

#include "app/Singleton.h"

namespace game {

/// Uploads the lines of `DebugColor::Queue` to a log server, five a second, without waiting for its replies.
class WebLog final : public SingletonDontDestroyed<WebLog> {
    COMPONENT(WebLog, SingletonDontDestroyed<WebLog>);

public:
    /// Starts the uploader, unless it is running.
    static void StartUpdate();

private:
    static Task coUpdate();

    Task m_uploader;
};

} // namespace game
