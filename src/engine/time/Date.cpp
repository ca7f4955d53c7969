/*
 * Converts between calendar fields or text and a count of microseconds since the start of year 1,
 * leaving the calendar rules to `std::chrono`. The getters and `AddMonths` go through `Calendar`,
 * which sees whole days alone, while `Parse` and `FromUnixSeconds` build on `From`. Sums end in
 * `operator+`, whose clamp keeps the count from turning negative, and the other methods rely on
 * that.
 */
#include "engine/time/Date.h"

#include <chrono>

#include "engine/text/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr Span kLatest = Span::FromDays((chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count()) -
                         Span::FromMicroseconds(1);

chrono::year_month_day Calendar(Span sinceStart) {
    return kFirstDay + chrono::days(sinceStart.Days());
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

} // namespace

// The ranges are checked first because chrono's month and day hold only small unsigned numbers.
// `ok()` then refuses days that the month lacks: 2023-02-29 gives nothing, 2024-02-29 passes.
std::optional<Date> Date::From(int year, int month, int day, int hour, int minute, int second) {
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day calendar = chrono::year(year) / month / day;
    if (!calendar.ok()) return std::nullopt;
    return Date()
        .AddDays((chrono::sys_days(calendar) - kFirstDay).count())
        .AddHours(hour)
        .AddMinutes(minute)
        .AddSeconds(second);
}

Date Date::FromUnixSeconds(double seconds) {
    return From(1970, 1, 1)->AddSeconds(seconds);
}

std::optional<Date> Date::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    constexpr std::string_view kSeparators = "-- ::";
    std::array<int, 6> parts{};
    size_t count = 0;
    // Each round takes one number and the separator after it, so "2026-03-05" ends with a count of
    // 3 and the time left at zero. A separator after the sixth number is refused before a seventh
    // could be written past `parts`.
    for (bool more = true; more; ++count) {
        const size_t end = text.find_first_not_of("0123456789");
        const auto number = ParseInt(text.substr(0, end));
        if (!number) return std::nullopt;
        parts[count] = *number;
        more = end != text.npos;
        if (!more) continue;
        if (count == kSeparators.size() || (text[end] == 'T' ? ' ' : text[end]) != kSeparators[count])
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
    if (count != 3 && count != parts.size()) return std::nullopt;
    return From(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

Date Date::AddMonths(int count) const {
    constexpr int kAllMonths = kLastYear * 12;
    // The clamp keeps the year within what `chrono::year` can hold. A sum outside the valid dates
    // is cut by `operator+` later.
    chrono::year_month_day moved = Calendar(m_sinceStart) + chrono::months(Math::Clamp(count, -kAllMonths, kAllMonths));
    // 31 January plus one month gives 31 February, which becomes the 28th or 29th.
    if (!moved.ok()) moved = moved.year() / moved.month() / chrono::last;
    return AddDays((chrono::sys_days(moved) - kFirstDay).count() - m_sinceStart.Days());
}

int Date::Year() const {
    return static_cast<int>(Calendar(m_sinceStart).year());
}

int Date::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceStart).month()));
}

int Date::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceStart).day()));
}

int Date::DayOfYear() const {
    return (*this - *From(Year(), 1, 1)).Days() + 1;
}

std::string Date::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The marks can be replaced one after another because the digits put in never form a later
    // mark. Zeros pad each value to its mark's length, so March is "03".
    for (const auto& [mark, value] : parts) text = Replace(text, mark, fmt::format("{:0{}}", value, mark.size()));
    return text;
}

Date operator+(Date date, Span span) {
    date.m_sinceStart = std::clamp(date.m_sinceStart + span, Span(), kLatest);
    return date;
}

} // namespace engine
