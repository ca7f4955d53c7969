/*
 * Provides the system date, the time since boot, and a date that runs on the boot clock, so that
 * changing the system date during a boot does not move it. `UptimeClock` adds the time since boot
 * to an anchor, the date of the boot, and keeps that anchor in the store along with the boot's id
 * for the next start.
 */
#include "engine/time/Clock.h"

#include <ctime>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

class MachineClock final : public ClockSource {
public:
    Date SystemDate() const override { return Date::FromUnixSeconds(Read(CLOCK_REALTIME)); }
    // CLOCK_BOOTTIME goes on counting while the device is suspended, unlike CLOCK_MONOTONIC.
    Span SinceBoot() const override { return Span::FromSeconds(Read(CLOCK_BOOTTIME)); }
    std::string BootId() const override {
        std::string id;
        std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
        return id;
    }

private:
    static double Read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

const ClockSource& Source() {
    const auto& injected = Engine::Current().Options().clock;
    return injected ? *injected : State<MachineClock>();
}

class UptimeClock {
public:
    UptimeClock() {
        const Anchor saved = FromJson<Anchor>(Store::GetString(Key())).value_or(Anchor());
        // Clamped before any date arithmetic, so that a damaged record cannot overflow it.
        const Date lastSeen = Date() + Span::FromMicroseconds(std::clamp<int64_t>(saved.lastSeen, 0, kPlausible));
        m_boot = Date() + Span::FromMicroseconds(std::clamp<int64_t>(saved.boot, 0, kPlausible));
        // The saved anchor holds only within the same boot and if it does not put the clock behind
        // its last reading. `m_boot` must be set by now, as `Now` reads it.
        if (saved.bootId != m_bootId || Now() < lastSeen || saved.lastSeen == 0) {
            // Taking the later date keeps the clock from going back: last seen 12:00, system date
            // 11:00 and 10 minutes since boot give an anchor of 11:50, so it resumes at 12:00.
            m_boot = std::max(Source().SystemDate(), lastSeen) - Source().SinceBoot();
            Save();
        }
        // Any saved record may hold a reading of this clock, so the last reading is saved along with it.
        Store::Committing().Add([this] { Save(); });
    }

    Date Now() const { return m_boot + Source().SinceBoot(); }

private:
    /// Dates are in microseconds since year 1.
    struct Anchor {
        std::string bootId;
        int64_t boot = 0;
        int64_t lastSeen = 0;
        FIELDS(bootId, boot, lastSeen)
    };

    static constexpr int64_t kPlausible = Span::FromDays(365.0 * 9000).TotalMicroseconds();

    // The engine's prefix keeps the record through `Store::DeleteAll`.
    static std::string Key() { return std::string(Store::kEnginePrefix) + "uptime"; }

    void Save() const {
        Store::SetString(Key(), ToJson(Anchor{m_bootId, (m_boot - Date()).TotalMicroseconds(),
                                              (Now() - Date()).TotalMicroseconds()}));
    }

    std::string m_bootId = Source().BootId();
    Date m_boot;
};

} // namespace

Date Clock::SystemDate() {
    return Source().SystemDate();
}

Span Clock::SinceBoot() {
    return Source().SinceBoot();
}

Date Clock::Uptime() {
    return State<UptimeClock>().Now();
}

} // namespace engine
