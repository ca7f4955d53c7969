#pragma once

#include "app/Prelude.h"
#include "data/TableEnums.h"

namespace game::GameManager {

/// What a grant was, for the reward popups.
struct TotalItem {
    int _index = 0;
    int _count = 0;
    std::string _icon;
    /// In the current language.
    std::string _name;
    eTOTAL_TYPE _type{};
};

/// Why a grant went to the mail.
enum class ToMail { InventoryFull, Box };

/// The one way in for every reward; `itemId` is a key of Data_TotalIndex. Boxes go to the mail, and so does equipment
/// while the inventory is full, which `_EventToMail` tells unless `skipFullNotice`. An unknown id, or a box that is no
/// item, grants nothing and gives an empty result.
TotalItem AddItem(int itemId, int count, bool skipFullNotice = false);

/// Fires as a grant goes to the mail, for the screens to tell the player. It lives for the process, and its listener
/// is added before main (`lobby/MailNotices.cpp`).
Event<ToMail>& _EventToMail();

} // namespace game::GameManager
