/*
 * Keeps a length of time as one signed count of microseconds. The factories that take a double
 * limit and round it in `Of`, while `FromMicroseconds` and the operators work on the whole number
 * directly, without a limit.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A length of time, which may be negative, to the microsecond.
class Span {
public:
    static constexpr int64_t kSecond = 1'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

    constexpr Span() = default;
    static constexpr Span FromMicroseconds(int64_t count) { return Span(count); }
    static constexpr Span FromSeconds(double count) { return Of(count, kSecond); }
    static constexpr Span FromMinutes(double count) { return Of(count, kMinute); }
    static constexpr Span FromHours(double count) { return Of(count, kHour); }
    static constexpr Span FromDays(double count) { return Of(count, kDay); }

    // The parts, each with the span's sign.
    constexpr int Days() const { return static_cast<int>(m_microseconds / kDay); }
    // Division and remainder both round toward zero, so -90 minutes reads as -1 hour and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(m_microseconds % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(m_microseconds % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_microseconds % kMinute / kSecond); }

    constexpr int64_t TotalMicroseconds() const { return m_microseconds; }
    // The cast comes before the division to keep the fraction: 90 seconds are 1.5 minutes.
    constexpr double TotalSeconds() const { return static_cast<double>(m_microseconds) / kSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_microseconds) / kMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_microseconds) / kHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_microseconds) / kDay; }

    friend constexpr Span operator+(Span a, Span b) { return Span(a.m_microseconds + b.m_microseconds); }
    friend constexpr Span operator-(Span a, Span b) { return Span(a.m_microseconds - b.m_microseconds); }
    friend constexpr auto operator<=>(Span, Span) = default;

private:
    // Private, so that a bare number cannot become a span without naming its unit.
    constexpr explicit Span(int64_t microseconds) : m_microseconds(microseconds) {}

    static constexpr Span Of(double count, int64_t unit) {
        // Longer than all dates together, and short enough that sums do not overflow.
        constexpr double kLongest = 1e18;
        // Limited while still a double, since an `int64_t` could not hold every product.
        const double exact = Math::Clamp(count * static_cast<double>(unit), -kLongest, kLongest);
        // Half a microsecond away from zero makes this round to the nearest: -1.6 becomes -2.1 and
        // then -2.
        return Span(Math::ToInt<int64_t>(exact < 0 ? exact - 0.5 : exact + 0.5));
    }

    int64_t m_microseconds = 0;
};

} // namespace engine
