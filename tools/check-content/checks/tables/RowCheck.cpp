/*
 * Tests cells of a table row against things outside that row: other tables, the shipped resources
 * and the date parser. Failures go through That or Names, which add a message to the caller's
 * problem list and carry on, so one run can report many of them.
 */
#include "check-content/checks/tables/RowCheck.h"

#include "engine/content/Resources.h"
#include "engine/time/Date.h"

namespace check {

void RowCheck::Grant(const Cell<int>& cell) const {
    Names(cell, _DATA_TOTALINDEX());
    const Data_TotalIndexRow* grant = _DATA_TOTALINDEX().GetRow(cell.value);
    // Names has already reported a missing row, and without a row there is no kind to read.
    if (!grant) return;
    using enum eTOTAL_TYPE;
    That(cell, grant->m_Type != MATERIAL && grant->m_Type != CHARACTER && grant->m_Type != QUEST_POINT,
         "a grant of that kind gives nothing");
}

void RowCheck::Text(std::string_view prefix, int number) const {
    // No column holds this key, so the message spells it out: "TXT_CHAPTER_NAME_" and 7 ask for
    // TXT_CHAPTER_NAME_7.
    const std::string key = fmt::format("{}{}", prefix, number);
    That(_STRING_SYSTEM().GetRow(key), fmt::format("add the text {} to {}", key, FileOf(_STRING_SYSTEM())));
}

void RowCheck::Sound(const Cell<std::string>& cell) const {
    if (!cell.IsNone()) Names(cell, _DATA_SOUND());
}

void RowCheck::Picture(const Cell<std::string>& cell) const {
    That(cell, engine::Resources::Find(cell.value, ".svg") || engine::Resources::Find(cell.value, ".png"),
         "there is no such picture");
}

void RowCheck::Template(const Cell<std::string>& cell, std::string_view suffix) const {
    const std::string path = cell.value + std::string(suffix);
    That(cell, engine::Resources::Find(path, ".xml").has_value(), fmt::format("there is no template {}", path));
}

void RowCheck::Date(const Cell<std::string>& cell) const {
    That(cell, engine::Date::Parse(cell.value).has_value(), "write a date such as 2026-12-31");
}

} // namespace check
