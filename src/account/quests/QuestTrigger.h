#pragma once

namespace game {

/// What a quest counts. Data_Quest names these by number.
enum class eQUEST_TRIGGER {
    char_levelUp = 1,  ///< never fired
    equip_levelUp = 2, ///< conditions: the item, and its new level
    stage_play = 3,
    box_Open = 4, ///< condition: the shop's box
    item_buy = 5, ///< condition: the grant
    cash_use = 6,
    energy_get = 7,
    ads_count = 8,
    accountLv = 9, ///< never fired
    login = 10,
    talentMax = 11,
    talentLv = 12,    ///< never fired
    stage_clear = 13, ///< conditions: the chapter, and the floor reached
    equip_compose = 14,
    character_enhance = 15
};

} // namespace game
