#pragma once

#include "account/passes/LoginTrack.h"
#include "app/Prelude.h"

namespace game {

struct MonthPassRecord : LoginDays {
    static constexpr std::string_view kKey = "MonthPass";
    bool isPurchase = false;
    JSONDate expiration; ///< only carried along
    FIELDS(isPurchase, step, expiration, lastAttendance, listGet)

    bool IsOpen() const { return isPurchase; }
};

/// A second round of the attendance rewards, for those who buy it. The shop does not offer it.
class CDBMonthPass final : public LoginTrack<MonthPassRecord> {
public:
    /// False if it could not.
    static bool ActivePass();
};

} // namespace game
