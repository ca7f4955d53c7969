#pragma once

#include "account/passes/LoginTrack.h"

namespace game {

struct AttendanceRecord : LoginDays {
    static constexpr std::string_view kKey = "AttendanceData";
    FIELDS(step, lastAttendance, listGet)

    bool IsOpen() const { return true; }
};

/// The rewards for the first days on which the game is started.
using CDBAttendance = LoginTrack<AttendanceRecord>;

} // namespace game
