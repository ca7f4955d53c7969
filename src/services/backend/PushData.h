#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace services {

struct PushItemData {
    /// A grant id.
    int tableIdx = 0;
    int count = 0;

    FIELDS(tableIdx, count);
};

/// A gift that waits on the backend, and becomes a mail when the player next enters the lobby.
struct PushData {
    std::string uniqueIndex;
    int type = 0;
    std::string validData;
    /// Text keys, or plain texts.
    std::string title, body;
    std::vector<std::string> listPlayer;
    std::vector<PushItemData> listItem;

    FIELDS(uniqueIndex, type, validData, title, body, listPlayer, listItem);
};

} // namespace services
