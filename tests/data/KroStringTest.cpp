/*
 * Checks how the game picks a language, reads its texts, and writes numbers and punctuation in it.
 * The language is shared state: SetLocalize stores it and changes what is read afterwards, and a
 * restart takes the stored one up again. KroStringTest replaces the shipped text table with two
 * rows, so the text that comes back tells which column was read. The font test runs on the shipped
 * table instead.
 */
#include "app/GlobalUtil.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "data/text/Spacing.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Label.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;
using KroString::eLocalize;

class KroStringTest : public EngineTest {
protected:
    KroStringTest() {
        // Each column of WORD_-1 holds the name of its own language. The columns stand in another
        // order than the enum's values, so a lookup that took the value for the column number
        // would return the wrong name. Fields end at a bar, which lets the English text of
        // TXT_BTN_OK contain a comma.
        WriteResource("CSV/String_System.csv",
                      "header\n"
                      "WORD_-1|KOR|ENG|JPN|CHN|TWN|DEU|FRA|PRT|ESP|RUS|TUR|THA|IDN\n"
                      "TXT_BTN_OK||Yes, OK|||||||||||\n");
    }
};

TEST_F(KroStringTest, TheFirstRunChoosesByTheDeviceAndLaterOnesKeepThat) {
    using enum eLocalize;
    // The region matters for Chinese: TW, HK and MO give TWN, the others CHN. A device language
    // that the game lacks, or none, gives ENG. The id_ID case has to stay last, because the check
    // after the loop expects IDN to be the language kept.
    const std::pair<std::string, eLocalize> cases[] = {
        {"en", ENG},    {"en_GB", ENG}, {"ko", KOR},    {"ja_JP", JPN}, {"fr_FR", FRA}, {"fr_CA", FRA},
        {"de", DEU},    {"de_AT", DEU}, {"es_MX", ESP}, {"pt_BR", PRT}, {"pt-PT", PRT}, {"zh", CHN},
        {"zh_CN", CHN}, {"zh_SG", CHN}, {"zh_TW", TWN}, {"zh_HK", TWN}, {"zh-MO", TWN}, {"ru_RU", RUS},
        {"th_TH", THA}, {"tr_TR", TUR}, {"nl_NL", ENG}, {"it", ENG},    {"", ENG},      {"id_ID", IDN}};
    for (const auto& [device, chosen] : cases) {
        // With the store left as it was, the second case would find the language saved by the
        // first and ignore the device.
        Store::DeleteAll();
        RunFrames();
        m_options.device.language = device;
        Restart();
        EXPECT_EQ(KroString::_Localize(), chosen) << device;
    }
    RunFrames();
    m_options.device.language = "en";
    Restart();
    EXPECT_EQ(KroString::_Localize(), IDN);
}

TEST_F(KroStringTest, EachLanguageReadsItsOwnColumnAndAnyOtherValueKorean) {
    // The index is the stored value, from 0 for ENG to 12 for IDN. The last entry, 13, is past the
    // languages: it reads the Korean column but is still stored as 13 and still sends its notice,
    // which makes 14 notices.
    const std::string_view names[] = {"ENG", "KOR", "JPN", "FRA", "DEU", "ESP", "PRT",
                                      "CHN", "TWN", "RUS", "THA", "TUR", "IDN", "KOR"};
    int notices = 0;
    KroString::_EventChangeLocalize().Add([&](eLocalize) { ++notices; });
    for (int stored = 0; stored < std::ssize(names); ++stored) {
        KroString::SetLocalize(static_cast<eLocalize>(stored));
        EXPECT_EQ(STR::To("WORD_", -1), names[stored]);
        EXPECT_EQ(Store::GetInt("LOCALIZE_STRING", -1), stored);
    }
    EXPECT_EQ(notices, std::ssize(names));
    // The value is still 13, so Korean is read. A row with an empty text gives an empty text,
    // while a key without a row gives the key itself.
    EXPECT_EQ(STR::TXT_BTN_OK(), "");
    EXPECT_EQ(STR::To("WORD_", 2), "WORD_2");
}

TEST_F(KroStringTest, NumbersTakeTheMarksOfTheLanguage) {
    // Won and yen prices have no decimals, the others two. A 0.55f must come out as 0.55, not with
    // the extra digits it has when widened to double.
    const struct {
        eLocalize language;
        std::string_view fraction, grouped, price;
    } cases[] = {
        {eLocalize::ENG, "0.55", "-1,234,567.25", "$1,200.00"},
        {eLocalize::KOR, "0.55", "-1,234,567.25", "₩1,200"},
        {eLocalize::JPN, "0.55", "-1,234,567.25", "¥1,200"},
        {eLocalize::CHN, "0.55", "-1,234,567.25", "$1,200.00"},
        {eLocalize::TWN, "0.55", "-1,234,567.25", "$1,200.00"},
        {eLocalize::THA, "0.55", "-1,234,567.25", "$1,200.00"},
        {eLocalize::DEU, "0,55", "-1.234.567,25", "$1.200,00"},
        {eLocalize::ESP, "0,55", "-1.234.567,25", "$1.200,00"},
        {eLocalize::PRT, "0,55", "-1.234.567,25", "$1.200,00"},
        {eLocalize::TUR, "0,55", "-1.234.567,25", "$1.200,00"},
        {eLocalize::IDN, "0,55", "-1.234.567,25", "$1.200,00"},
        {eLocalize::FRA, "0,55", "-1\u00A0234\u00A0567,25", "$1\u00A0200,00"},
        {eLocalize::RUS, "0,55", "-1\u00A0234\u00A0567,25", "$1\u00A0200,00"},
    };
    // The list ends on RUS, which writes a decimal comma. That gives the ToText check after the
    // loop its point, since text that followed the language would read 0,55 there.
    for (const auto& [language, fraction, grouped, price] : cases) {
        KroString::SetLocalize(language);
        EXPECT_EQ(KroString::ShownNumber(0.55f), fraction) << KroString::NameOf(language);
        EXPECT_EQ(KroString::ShownNumber(-1234567.25, "N2"), grouped) << KroString::NameOf(language);
        EXPECT_EQ(GlobalUtil::GetPrice(1200), price) << KroString::NameOf(language);
        // Whole numbers and padded ones have no mark to change.
        EXPECT_EQ(KroString::ShownNumber(7, "D2"), "07") << KroString::NameOf(language);
    }
    // What is stored or sent keeps the point.
    EXPECT_EQ(engine::ToText(0.55f), "0.55");
}

TEST_F(KroStringTest, KeyedLabelsFollowAtOnceAndLocalizedOnesWhenShownAgain) {
    KroString::ApplyLanguage();
    const auto screen = Build(R"(<Template><UITextLocalize strBody="WORD_-1"/>
                                   <Label name="txtBody"/><Label name="keyed" key="WORD_-1"/></Template>)");
    const auto text = [&](std::string_view name) { return screen->Find(name)->GetComponent<Label>()->Text(); };
    KroString::SetLocalize(eLocalize::FRA);
    EXPECT_EQ(text("keyed"), "FRA");
    // UITextLocalize fills txtBody when the screen is activated, not when the language changes, so
    // the old text stays until the screen has been switched off and on.
    EXPECT_EQ(text("txtBody"), "ENG");
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(text("txtBody"), "FRA");
}

TEST(SpacingTest, ColonsAndBracketsAreSpacedAsEachLanguageWrites) {
    // A text is sound when SpacingFault returns nothing. Only French wants a no-break space before
    // the colon, and there a plain space or none is a fault; in German that no-break space is the
    // fault. The colon in 00:12 stands between digits and needs no space, even in French.
    const struct {
        eLocalize language;
        std::string_view text;
        bool sound;
    } cases[] = {
        {eLocalize::ESP, "Equipo: 2", true},
        {eLocalize::ESP, "Equipo : 2", false},
        {eLocalize::DEU, "Gesamt\u00a0: 3 / 180", false},
        {eLocalize::ESP, "Ataque +30 (<color=#00ff00ff>33</color>)", true},
        {eLocalize::ESP, "Ataque +30(<color=#00ff00ff>33</color>)", false},
        {eLocalize::RUS, "Атака(+3)", false},
        {eLocalize::ENG, "Time left 00:12:30", true},
        {eLocalize::FRA, "Équipement\u00a0: 2\u00a0! Et\u00a0?", true},
        {eLocalize::FRA, "Équipement : 2", false},
        {eLocalize::FRA, "Équipement: 2", false},
        {eLocalize::FRA, "Bravo!", false},
        {eLocalize::FRA, "Reste 00:12", true},
        // Written without spaces: a bracket or a colon follows the word directly.
        {eLocalize::JPN, "日替わり商品を購入(3回)：", true},
        {eLocalize::THA, "ซื้อ(3)", true},
    };
    for (const auto& [language, text, sound] : cases)
        EXPECT_EQ(KroString::SpacingFault(language, text).empty(), sound) << text;
}

using ShippedTextTest = EngineTest;

// Uses the plain EngineTest, so the texts are the shipped ones. The whole table is read again for
// each language because To answers in the language set at that moment.
TEST_F(ShippedTextTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
    for (int language = 0; language < KroString::SuppotedLanguageCount; ++language) {
        KroString::SetLocalize(static_cast<eLocalize>(language));
        for (const String_SystemRow& row : TableManager::_STRING_SYSTEM()) {
            const std::string text = KroString::To(row.m_StringKey);
            EXPECT_FALSE(TextLayout(text).HasMissingGlyphs()) << text;
        }
    }
}

} // namespace
} // namespace game
