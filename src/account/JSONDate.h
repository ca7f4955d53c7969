#pragma once

#include "app/Prelude.h"
#include "engine/time/Date.h"

namespace game {

/// A date as saved records hold it, to the second.
struct JSONDate {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    FIELDS(year, month, day, hour, minute, second)

    bool operator==(const JSONDate&) const = default;

    /// The earliest date if it was never set, or does not exist.
    Date GetDateTime() const { return Date::From(year, month, day, hour, minute, second).value_or(Date()); }
    void SetDateTime(Date time) {
        *this = {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
    }
};

} // namespace game
