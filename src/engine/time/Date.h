#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Span.h"

namespace engine {

/// A moment in UTC, from the start of year 1, which is the default, to the end of year 9999. Sums stop at those ends.
class Date {
public:
    constexpr Date() = default;
    /// Nothing for a day or time that does not exist.
    static std::optional<Date> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Date FromUnixSeconds(double seconds);
    /// Reads "2026-03-05 12:00:00". The time may be left out, or follow a "T" and end in "Z".
    static std::optional<Date> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return m_sinceStart.Hours(); }
    int Minute() const { return m_sinceStart.Minutes(); }
    int Second() const { return m_sinceStart.Seconds(); }
    /// From 1.
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return (m_sinceStart.Days() + 1) % 7; }
    /// The start of this day.
    Date Midnight() const { return Date() + Span::FromDays(m_sinceStart.Days()); }

    Date AddSeconds(double count) const { return *this + Span::FromSeconds(count); }
    Date AddMinutes(double count) const { return *this + Span::FromMinutes(count); }
    Date AddHours(double count) const { return *this + Span::FromHours(count); }
    Date AddDays(double count) const { return *this + Span::FromDays(count); }
    /// Keeps the time of day. A day that the new month lacks becomes its last.
    Date AddMonths(int count) const;

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern. The default is the form that `Parse` reads.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    friend Date operator+(Date date, Span span);
    friend Date operator-(Date date, Span span) { return date + (Span() - span); }
    friend Span operator-(Date a, Date b) { return a.m_sinceStart - b.m_sinceStart; }
    friend constexpr auto operator<=>(Date, Date) = default;

private:
    Span m_sinceStart;
};

} // namespace engine
