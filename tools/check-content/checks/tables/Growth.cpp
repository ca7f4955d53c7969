#include "check-content/checks/tables/RowCheck.h"

namespace check {
namespace {

/// Beyond this level an ability's code does nothing more, or the wrong thing.
int HighestLevel(eABILITY_TYPE ability) {
    using enum eABILITY_TYPE;
    const auto isAny = [&](std::initializer_list<eABILITY_TYPE> list) { return std::ranges::count(list, ability) > 0; };
    if (isAny({REFLECT, PIERCING, REBOUND, SIDE, HEAVY, REVIVE, PET_DOUBLE})) return 1;
    if (isAny({MULTI, DIAG, BACK, FLAME, FROZEN, LIGHTING, POISON, INVINCIBILITY})) return 2;
    if (ability >= FLAME_BALL && ability <= SHIELD) return 2;
    return 99;
}

constexpr int kHealFloorPool = 1000, kHealChoice = 1001;

void CheckAbility(const Data_AbilityRow& row, const RowCheck& check) {
    const auto ability = static_cast<eABILITY_TYPE>(row.m_UniqueIndex);
    check.Text("TXT_UI_SKILLNAME_", row.m_UniqueIndex);
    check.Text("TXT_UI_SKILLCOMMENT_", row.m_UniqueIndex);
    check.Picture(CELL(m_Icon));
    check.Within(CELL(m_MaxLv), 1, HighestLevel(ability));
    check.That(CELL(m_UnlockLv), (row.m_UnlockLv == kHealChoice) == (ability == eABILITY_TYPE::SHELTER_HEAL),
               "1001 is for the heal floor's heal, and for that alone");
    if (ability == eABILITY_TYPE::SMART) check.That(CELL(m_Percent), row.m_Percent == 0, "it does nothing, so use 0");

    for (int level = 1; level <= row.m_MaxLv; ++level) {
        const auto rows = std::ranges::count_if(_DATA_SKILLABILITY(), [&](const Data_SkillAbilityRow& skill) {
            return skill.m_Group == row.m_LinkAbility && skill.m_Lv == level;
        });
        check.That(CELL(m_LinkAbility), rows == 1, fmt::format("Data_SkillAbility needs one row for level {}", level));
    }
}

void CheckTalent(const Data_TalentRow& row, const RowCheck& check) {
    for (const auto prefix : {"TXT_TALENT_NAME_", "TXT_TALENT_INFO_NAME_", "TXT_TALENT_INFO_TEXT_"})
        check.Text(prefix, row.m_UniqueIndex);
    check.Picture(CELL(m_Icon));
    check.That(CELL(m_LinkAbility), row.m_LinkAbility == row.m_UniqueIndex, "it must equal the key");
    check.That(CELL(m_MaxLv), std::ssize(_DATA_TALENTABILITY().Group(row.m_UniqueIndex)) == row.m_MaxLv,
               "Data_TalentAbility needs a row for each level from 1 to that");
}

void CheckCharacter(const Data_CharacterRow& row, const RowCheck& check) {
    check.Text("TXT_CHARACTER_NAME_", row.m_UniqueIndex);
    check.Text("TXT_CHARACTER_CONTENTS_", row.m_UniqueIndex);
    check.Template(CELL(m_Resource));
    check.Template(CELL(m_Resource), "_ingame");
    check.Positive(CELL(m_MaxHp));
    check.Positive(CELL(m_MoveSpeed));
    check.Sound(CELL(m_FX_Hit));
    check.Sound(CELL(m_FX_Die));
}

} // namespace

CONTENT_CHECK(AbilityTables) {
    EachRow(problems, _DATA_ABILITY(), CheckAbility);
    RequireRows(problems, _DATA_ABILITY(), {static_cast<int>(eABILITY_TYPE::SHELTER_HEAL)});
    WholeTable(problems, _DATA_ABILITY())
        .That(std::ranges::count(_DATA_ABILITY(), kHealFloorPool, &Data_AbilityRow::m_UnlockLv) >= 2,
              "the heal floor needs at least 2 rows whose m_UnlockLv is 1000");
}

CONTENT_CHECK(GrowthTables) {
    RequireRows(problems, _DATA_ACCOUNT(), {1});
    EachRow(problems, _DATA_ACCOUNT(), [](const auto& row, const RowCheck& check) {
        check.Positive(CELL(m_energy_max));
        check.Positive(CELL(m_energy_time));
    });
    RequireCounting(problems, _DATA_ACCOUNTEXP());
    RequireRows(problems, _DATA_CHARACTER(), {1});
    EachRow(problems, _DATA_CHARACTER(), CheckCharacter);

    RequireCounting(problems, _DATA_TALENT());
    EachRow(problems, _DATA_TALENT(), CheckTalent);
    RequireLevels(problems, _DATA_TALENTABILITY(), &Data_TalentAbilityRow::m_Level, 1);
    RequireCounting(problems, _DATA_TALENTACOUNT());
    EachRow(problems, _DATA_TALENTACOUNT(), [](const auto& row, const RowCheck& check) {
        if (row.m_UniqueIndex == 1) check.That(CELL(m_UseGoods), row.m_UseGoods <= 100, "the tutorial gives only 100");
    });

    RequireCounting(problems, _DATA_CHAR_ENHANCE());
    RequireRows(problems, _DATA_CHAR_ENHANCE(), {20});
    EachRow(problems, _DATA_CHAR_ENHANCE(), [](const auto& row, const RowCheck& check) {
        check.Text("TXT_CAHRENHANCE_ABILITY_", row.m_UniqueIndex);
        check.Within(CELL(m_Group), 1, 4);
        // No chapter 0 can be cleared, so it would stay locked for good.
        check.Within(CELL(m_OpenChapter), 1, 9);
        check.Within(CELL(m_MinValue), 0, row.m_MaxValue);
    });
    RequireRows(problems, _DATA_CHAR_ENHANCEGROUP(), {1, 2, 3, 4});
    EachRow(problems, _DATA_CHAR_ENHANCEGROUP(), [](const auto& row, const RowCheck& check) {
        check.NamesGroup(CELL(m_CategoryGroup), _DATA_CHAR_ENHANCE());
        check.Grant(CELL(m_SpendItem1ID));
        check.Grant(CELL(m_SpendItem2ID));
    });
}

} // namespace check
