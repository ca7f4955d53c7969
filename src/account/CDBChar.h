#pragma once

#include "app/Prelude.h"
#include "data/TableEnums.h"

namespace game {

struct Data_CharacterRow;
struct Data_ItemAbilityRow;
struct Data_TalentAbilityRow;

/// How strong a character is before a run's abilities: its table row plus talents, enhancements and what is worn. A
/// block does not follow later changes; build another.
class CDBChar {
public:
    /// Call it once, on a fresh block.
    void Init(int charIndex);
    void InitEquip();

    /// Adds the whole part of a talent's value to a stat.
    template <class Stat>
    static void UpdateValue(Stat& value, eTALENT_TYPE t) {
        value += static_cast<Stat>(Math::ToInt(TalentValue(t).value_or(0)));
    }
    /// Null if the talent has no such level.
    static const Data_TalentAbilityRow* GetRow(eTALENT_TYPE type, int lv);

    /// Null for an unknown character.
    const Data_CharacterRow* CharRow() const { return charRow; }

    int playbleCha = 0;
    int atkPower = 0, maxHp = 0;
    /// The weapon's seconds between attacks.
    float reload = 1;
    /// The shots of a burst (0: no bursts), and the seconds between them.
    int bulletCount = 0;
    float bulletCountDelay = 0;
    float bullet_speed = 0;
    /// Critical chance and power.
    float cri_c = 0, cri_p = 0;
    float moveSpeed = 0;
    /// Taken off the damage of ordinary hits, and of collisions.
    int def_melee = 0, def_crash = 0;
    int def_resist = 0;
    /// Both per cent: the chance to evade, and what evading heals.
    float dodge = 0, dodge_recovery = 0;
    float lucky = 0;
    int knock_back = 0;
    /// Healed by a level-up, and by a heal.
    int lv_recovery = 0, heal_recovery = 0;
    /// Seconds of safety after a hit.
    float ImmuneTime = 0;
    int coin_percent = 0;
    int pet_dmg = 0, pet_attspd = 0;

private:
    /// Nothing for a talent that is not learned.
    static std::optional<float> TalentValue(eTALENT_TYPE type);

    void AddBaseValues(const Data_CharacterRow& row);
    void AddTalents();
    void AddEnhancements();
    /// `factor` scales whatever equipment gives.
    void AddFlatValues(const Data_ItemAbilityRow& row, float factor);
    void AddPercentages(const Data_ItemAbilityRow& row, float factor, const CDBChar& base);
    void SetWeapon(const Data_ItemAbilityRow& row);

    const Data_CharacterRow* charRow = nullptr;
};

} // namespace game
