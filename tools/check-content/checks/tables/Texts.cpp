#include "check-content/checks/tables/RowCheck.h"
#include "data/text/Spacing.h"
#include "engine/content/Resources.h"

namespace check {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Every "{...}" and "[#...]", in no particular order: languages differ in that.
std::multiset<std::string_view> Slots(std::string_view text) {
    std::multiset<std::string_view> found;
    for (const auto& [open, close] : {std::pair("{", '}'), std::pair("[#", ']')}) {
        for (size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1))
            found.insert(text.substr(at, text.find(close, at) - at));
    }
    return found;
}

/// Thai is written without spaces, so a line can only break where the text puts U+200B between words. No Thai word is
/// nearly this long, so a longer run is words that were run together.
constexpr size_t kLongestThaiRun = 20;

/// The most Thai letters in a row, with no break among them.
size_t LongestThaiRun(std::string_view text) {
    size_t longest = 0, run = 0;
    for (size_t at = 0; at < text.size();) {
        // U+0E00 to U+0E7F are E0 B8 80 to E0 B9 BF in UTF-8.
        const auto byte = [&](size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
        if (at + 2 < text.size() && byte(0) == 0xe0 && (byte(1) == 0xb8 || byte(1) == 0xb9)) {
            longest = std::max(longest, ++run);
            at += 3;
        } else {
            run = 0;
            ++at;
        }
    }
    return longest;
}

/// Each language's column, with its name for messages.
struct Column {
    std::string_view name;
    std::string String_SystemRow::* text;
    KroString::eLocalize language;
};

using enum KroString::eLocalize;
const Column kColumns[] = {
    {"m_Kor", &String_SystemRow::m_Kor, KOR}, {"m_Eng", &String_SystemRow::m_Eng, ENG},
    {"m_Jpn", &String_SystemRow::m_Jpn, JPN}, {"m_Chn", &String_SystemRow::m_Chn, CHN},
    {"m_Twn", &String_SystemRow::m_Twn, TWN}, {"m_Deu", &String_SystemRow::m_Deu, DEU},
    {"m_Fra", &String_SystemRow::m_Fra, FRA}, {"m_Prt", &String_SystemRow::m_Prt, PRT},
    {"m_Esp", &String_SystemRow::m_Esp, ESP}, {"m_Rus", &String_SystemRow::m_Rus, RUS},
    {"m_Tur", &String_SystemRow::m_Tur, TUR}, {"m_Tha", &String_SystemRow::m_Tha, THA},
    {"m_Idn", &String_SystemRow::m_Idn, IDN},
};

/// The texts that tell the player what they received, found by their English.
constexpr std::string_view kReceived = "You received";

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Without the spaces, colons and end marks at its end (`fromEnd`) or its start.
std::string_view Trimmed(std::string_view words, bool fromEnd) {
    constexpr std::string_view kTrimmed[] = {" ", "\u00a0", "\u200b", ":", "\uff1a", ".", "!", "\u3002", "\uff01"};
    for (bool trimmed = true; trimmed && !words.empty();) {
        trimmed = false;
        for (const std::string_view part : kTrimmed) {
            if (fromEnd ? !words.ends_with(part) : !words.starts_with(part)) continue;
            words = fromEnd ? words.substr(0, words.size() - part.size()) : words.substr(part.size());
            trimmed = true;
        }
    }
    return words;
}

bool HasColon(std::string_view text) {
    return text.find(':') != text.npos || text.find("\uff1a") != text.npos;
}

/// The mark a text ends with, or empty.
std::string_view EndMark(std::string_view text) {
    for (const std::string_view mark : {".", "!", "?", "\u3002", "\uff01"})
        if (text.ends_with(mark)) return mark;
    return {};
}

/// Empty if `texts` say it in one way: with the same words before their first slot or after their last one, a colon
/// among those words or beside them in all or in none, and the same mark at their end.
std::string_view OneFormFault(const std::vector<std::string_view>& texts) {
    if (texts.size() < 2) return {};
    std::string_view prefix = texts.front().substr(0, texts.front().find_first_of("{["));
    std::string_view suffix = texts.front().substr(texts.front().find_last_of("}]") + 1);
    for (const std::string_view text : texts) {
        while (!text.starts_with(prefix)) prefix.remove_suffix(1);
        while (!text.ends_with(suffix)) suffix.remove_prefix(1);
        if (const std::string_view mark = EndMark(text); mark != EndMark(texts.front()))
            return "end it with the mark that the others end with";
    }
    while (!prefix.empty() && IsContinuation(prefix.back())) prefix.remove_suffix(1);
    while (!suffix.empty() && IsContinuation(suffix.front())) suffix.remove_prefix(1);
    const bool byPrefix = !Trimmed(prefix, true).empty();
    if (!byPrefix && Trimmed(Trimmed(suffix, true), false).empty())
        return "say it with the words that the others say it with";
    // What lies between the shared words and the first slot, or between the last slot and them.
    const auto beside = [&](std::string_view text) {
        if (byPrefix) return text.substr(0, text.find_first_of("{["));
        return text.substr(text.find_last_of("}]") + 1);
    };
    for (const std::string_view text : texts) {
        if (HasColon(beside(text)) != HasColon(beside(texts.front())))
            return "put a colon beside those words as the others do, or none";
    }
    return {};
}

/// The text with each slot written as "#", and so a name with its count ("{0} x{1}", "{0}×{1}") too: what a text
/// says around what it names.
std::string Shape(std::string_view text) {
    const auto slotEnd = [&](size_t at) -> size_t {
        if (text.substr(at).starts_with("{")) return text.find('}', at);
        if (text.substr(at).starts_with("[#")) return text.find(']', at);
        return text.npos;
    };
    std::string shape;
    for (size_t at = 0; at < text.size();) {
        const size_t end = slotEnd(at);
        if (end == text.npos) {
            shape += text[at++];
            continue;
        }
        shape += '#';
        at = end + 1;
        // A count that follows its name belongs to it.
        for (const std::string_view mark : {" x", "x", " \u00d7", "\u00d7"}) {
            if (!text.substr(at).starts_with(mark)) continue;
            if (const size_t count = slotEnd(at + mark.size()); count != text.npos) at = count + 1;
            break;
        }
    }
    return shape;
}

/// A family of texts that a player reads side by side, so that each language must say them in one way.
struct Family {
    std::string_view what;
    /// Whether a text belongs, by its English.
    bool (*member)(std::string_view english);
    /// The part of a text that must be the same in all of them, but for what the slots name.
    std::string_view (*part)(std::string_view text);
};

std::string_view WholeText(std::string_view text) {
    return text;
}

/// From the last bracket on: "(3x)", "（3回）".
std::string_view CountPart(std::string_view text) {
    const size_t plain = text.rfind('('), wide = text.rfind("\uff08");
    if (plain == text.npos && wide == text.npos) return text;
    return text.substr(plain == text.npos ? wide : wide == text.npos ? plain : std::max(plain, wide));
}

const Family kFamilies[] = {
    {"says what the player received", [](std::string_view english) { return english.starts_with(kReceived); },
     WholeText},
    {"counts how often a quest is done", [](std::string_view english) { return english.ends_with("x)"); }, CountPart},
};

/// Reports, for each family and language, the first text that says it in a way of its own.
void CheckFamilies(Problems& problems) {
    for (const Family& family : kFamilies) {
        std::vector<const String_SystemRow*> members;
        for (const String_SystemRow& row : _STRING_SYSTEM()) {
            if (family.member(row.m_Eng)) members.push_back(&row);
        }
        for (const Column& column : kColumns) {
            std::vector<std::string_view> texts;
            for (const String_SystemRow* row : members) {
                texts.emplace_back(family.part(row->*column.text));
                std::string fault(OneFormFault(texts));
                if (const std::string shape = Shape(texts.back()), first = Shape(texts.front());
                    fault.empty() && shape != first) {
                    fault = fmt::format("say \"{}\" as \"{}\", with only its slots its own", shape, first);
                }
                if (fault.empty()) continue;
                RowCheck(problems, FileOf(_STRING_SYSTEM()), row->sourceLine)
                    .That(false, fmt::format("{} {} unlike {}: {}", column.name, family.what,
                                             members.front()->m_StringKey, fault));
                break;
            }
        }
    }
}

void CheckKey(const RowCheck& check, std::string_view key) {
    if (!_STRING_SYSTEM().GetRow(key))
        check.That(false, fmt::format("add the text {} to {}", key, FileOf(_STRING_SYSTEM())));
}

/// Checks each quoted word that begins as text keys do. One that ends in "_" is a prefix, which code completes.
void CheckQuotedKeys(Problems& problems, std::string_view file, std::string_view text) {
    constexpr std::string_view kKeyLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    for (size_t at = text.find("\"TXT"); at != text.npos; at = text.find("\"TXT", at + 1)) {
        const size_t end = text.find_first_not_of(kKeyLetters, at + 1);
        const std::string_view key = text.substr(at + 1, end - at - 1);
        if (end == text.npos || text[end] != '"' || key.ends_with('_') || key.ends_with("_0")) continue;
        const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
        CheckKey(RowCheck(problems, file, line), key);
    }
}

/// Only a checkout has it.
void CheckSourceCode(Problems& problems) {
    const fs::path root = fs::canonical(Resources::ShippedFolder() / "resources").parent_path();
    std::set<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src", absent)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    for (const fs::path& file : files)
        CheckQuotedKeys(problems, file.lexically_relative(root).string(), ResourceFile{.file = file}.Read());
}

} // namespace

CONTENT_CHECK(Texts) {
    EachRow(problems, _STRING_SYSTEM(), [](const String_SystemRow& row, const RowCheck& check) {
        const auto english = Slots(row.m_Eng);
        for (const Column& column : kColumns) {
            const Cell cell{column.name, row.*column.text};
            check.That(cell, !cell.value.empty(), "every language needs a text");
            check.That(cell, Slots(cell.value) == english, "give it the {...} and [#...] slots that the English has");
            if (const std::string_view fault = KroString::SpacingFault(column.language, cell.value); !fault.empty())
                check.That(cell, false, fmt::format("it {}", fault));
        }
        check.That(CELL(m_Tha), LongestThaiRun(row.m_Tha) <= kLongestThaiRun,
                   "put U+200B between its words, where a line may break");
    });

    constexpr std::string_view kDeclared[] = {
#define KEY(name) #name,
#include "data/text/TextKeys.inc"
#undef KEY
    };
    for (const std::string_view key : kDeclared) CheckKey(WholeTable(problems, _STRING_SYSTEM()), key);
    CheckFamilies(problems);

    for (const ResourceFile& file : Resources::List()) {
        if (file.file.extension() == ".xml") CheckQuotedKeys(problems, file.path + ".xml", file.Read());
    }
    CheckSourceCode(problems);
}

} // namespace check
