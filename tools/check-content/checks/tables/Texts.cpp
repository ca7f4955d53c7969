#include "check-content/checks/tables/RowCheck.h"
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
        for (const auto& cell :
             {CELL(m_Kor), CELL(m_Eng), CELL(m_Jpn), CELL(m_Chn), CELL(m_Twn), CELL(m_Deu), CELL(m_Fra), CELL(m_Prt),
              CELL(m_Esp), CELL(m_Rus), CELL(m_Tur), CELL(m_Tha), CELL(m_Idn)}) {
            check.That(cell, !cell.value.empty(), "every language needs a text");
            check.That(cell, Slots(cell.value) == english, "give it the {...} and [#...] slots that the English has");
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

    for (const ResourceFile& file : Resources::List()) {
        if (file.file.extension() == ".xml") CheckQuotedKeys(problems, file.path + ".xml", file.Read());
    }
    CheckSourceCode(problems);
}

} // namespace check
