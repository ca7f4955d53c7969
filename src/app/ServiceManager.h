#pragma once

#include "app/Singleton.h"
#include "engine/time/Date.h"

namespace game {

class UIPopupMessage;

/// The game clock, by which days, seasons and events are judged. The system's date has no part in it.
class ServiceManager final : public SingletonDontDestroyed<ServiceManager> {
    COMPONENT(ServiceManager, SingletonDontDestroyed<ServiceManager>);

public:
    /// The backend's time plus the real time since it came. In year 1 before that: test `NetworkBase::isConnect` first.
    static Date TIME();
    /// `TIME` in milliseconds since 1970.
    static double MsTime();

    /// Sets the clock anew. The earliest date is ignored.
    void SetServerTime(Date date);
    /// Whether a server time has ever come. This is not the online gate.
    bool IsConnected() const { return m_serverTime != Date(); }

    /// With true, opens the game's store page and quits.
    static void OpenStoreURL(bool isOpen);
    /// The scene's message box, if it has one, found on first use. Nothing asks it.
    Ref<UIPopupMessage> MsgBox();

    /// Set once a server time was accepted. Nothing reads it.
    bool isComplete = false;
    /// The lobby's start waits while this holds. The game's own flow never sets it.
    bool isConnecting = false;

private:
    Date m_serverTime;
    /// The real clock when `m_serverTime` was set.
    float m_initSeconds = 0;
    Ref<UIPopupMessage> m_msgBox;
};

} // namespace game
