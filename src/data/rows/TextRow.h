/*
 * Declares the row type of the text table, with one string per language under a string key.
 * KroString.cpp reaches the language columns through member pointers, so its language list names
 * these fields.
 */
#pragma once

#include "data/BaseTableRow.h"

namespace game {

/// One text in every language.
struct String_SystemRow : BaseTableRow<String_SystemRow> {
    std::string m_StringKey;
    std::string m_Kor;
    std::string m_Eng;
    std::string m_Jpn;
    std::string m_Chn; ///< simplified
    std::string m_Twn; ///< traditional
    std::string m_Deu;
    std::string m_Fra;
    std::string m_Prt;
    std::string m_Esp;
    std::string m_Rus;
    std::string m_Tur;
    std::string m_Tha;
    std::string m_Idn;

    using Key = std::string_view;
    static constexpr char kSeparator = '|';
};

} // namespace game
