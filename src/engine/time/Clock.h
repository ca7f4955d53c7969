#pragma once

#include "engine/time/Date.h"

namespace engine {

/// What the machine knows of time. The engine's options can put another in place of the real one.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// The system's date, which its user can change.
    virtual Date SystemDate() const = 0;
    /// Counts on while the machine sleeps.
    virtual Span SinceBoot() const = 0;
    /// Differs after every reboot.
    virtual std::string BootId() const = 0;
};

/// A machine whose time moves only when told to.
class VirtualClock final : public ClockSource {
public:
    explicit VirtualClock(Date start) : m_date(start) {}

    void Advance(Span span) {
        m_date = m_date + span;
        m_sinceBoot = m_sinceBoot + span;
    }
    /// As a user changing the system's date: no time passes.
    void SetSystemDate(Date date) { m_date = date; }
    void Reboot() {
        m_sinceBoot = {};
        ++m_boots;
    }

    Date SystemDate() const override { return m_date; }
    Span SinceBoot() const override { return m_sinceBoot; }
    std::string BootId() const override { return m_firstDate.ToString() + "/" + std::to_string(m_boots); }

private:
    Date m_date;
    Date m_firstDate = m_date;
    Span m_sinceBoot;
    int m_boots = 0;
};

/// The calendar clocks. The third clock, that of the frames, is `Time`.
namespace Clock {

Date SystemDate();
/// Counts on while the machine sleeps.
Span SinceBoot();
/// A date that runs on across restarts and ignores changes of the system's date. After a reboot it starts from the
/// system's date again, but never earlier than it stood when the game last saved.
Date Uptime();

} // namespace Clock
} // namespace engine
