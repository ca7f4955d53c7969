#pragma once

#include "app/Prelude.h"

namespace game::GameManager {

/// How regularly the player comes, and what they did last. Only the backend keeps it between starts.
struct PointOfChurn {
    std::string userid;
    std::string first_date, last_date;
    int max_date = 0;                ///< days played
    int continue_date = 0;           ///< days played in a row
    std::vector<std::string> action; ///< the last ten, oldest first
    FIELDS(userid, first_date, last_date, max_date, continue_date, action)
};

/// Null before `initPointOfChurn`, and so for the whole of a start without the backend.
const PointOfChurn* pointOfChurn();
void initPointOfChurn();
/// Takes in the backend's copy, and counts today.
void LoadPointOfChurn(const PointOfChurn& _data);
/// For the upload: dates that are still missing become the present. Null if there is no record.
const PointOfChurn* GetPointOfChurn();
void AddPointOfChurnAction(std::string _action);

} // namespace game::GameManager
