/*
 * Runs the game clock from the last accepted server time, and reaches the store page and the
 * scene's message box. SetServerTime stores the date together with the real clock's reading, and
 * TIME adds the real seconds passed since then.
 */
#include "app/ServiceManager.h"

#include "app/popups/UIPopupMessage.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/platform/Settings.h"
#include "services/Services.h"
#include "services/storefront/StoreFront.h"

namespace game {

REGISTER(ServiceManager);

Date ServiceManager::TIME() {
    const ServiceManager& clock = Instance();
    // A server time of 12:00:00 set at 50 real seconds reads 12:00:30 when the real clock stands
    // at 80.
    return clock.m_serverTime.AddSeconds(static_cast<float>(Time::Real()) - clock.m_initSeconds);
}

double ServiceManager::MsTime() {
    constexpr double kMillisecondsPerSecond = 1000;
    return (TIME() - Date::FromUnixSeconds(0)).TotalSeconds() * kMillisecondsPerSecond;
}

void ServiceManager::SetServerTime(Date date) {
    if (date == Date()) return;
    isComplete = true;
    m_serverTime = date;
    m_initSeconds = static_cast<float>(Time::Real());
}

void ServiceManager::OpenStoreURL(bool isOpen) {
    if (!isOpen) return;
    services::Services::Get().storeFront->OpenUrl(Settings::Get("store.url"));
    Engine::Current().Quit();
}

Ref<UIPopupMessage> ServiceManager::MsgBox() {
    // Searches again when the box found earlier has been destroyed.
    if (!m_msgBox) m_msgBox = FindComponent<UIPopupMessage>(Search::All);
    return m_msgBox;
}

} // namespace game
