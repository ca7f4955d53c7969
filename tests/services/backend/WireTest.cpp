#include "services/backend/Wire.h"

namespace services {
namespace {

/// The uploads as the backend's stored copies and every older game hold them: a field renamed, dropped, or of another
/// form loses what they kept, and one no longer added refuses the older games that do not send it. N is a number, R a
/// record, T a text; an added field ends in "+".
const std::map<std::string, std::string> kFormat = {
    {"ApplyAccountInfo", "lv N, exp N, coin N, cash N, premiumCash N, openStory T"},
    {"ApplyItemInfo", "itemKeyList R, listItemInfo R"},
    {"ApplyTalentInfo", "talentLevel N, listTalent R"},
    {"ApplyChapterInfo", "chatperData R, chapterNormal N, chapterHard N, newChapter N+, newChapterGift N+"},
    {"ApplyMissionInfo2", "missionKey N, missionData R"},
    {"ApplyQuestInfo", "questData R"},
    {"ApplyQuestDay", "questDay N, questDate T+"},
    {"ApplyBox", "boxData R"},
    {"ApplyShopItem", "shopItemData R, shopItemResetDay N+, shopItemResetDate T+, shopAdsData R+, shopFreeBoxData R+"},
    {"ApplyShopMileage_Summon", "shopSummonMileageData R"},
    {"ApplyShopMileage_Item", "shopItemMileageData R"},
    {"ApplyMail", "mailKey T, mailData R, pushGiftsHeld R+"},
    {"ApplySpecialPackage", "specialPackageData R"},
    {"ApplyPackage", "packageData R"},
    {"ApplyPass", "passData R"},
    {"ApplyEnergy", "energyTime T, energy N, energyBuyTime T+, energyBuyCount N+, energyAdsCount N+"},
    {"ApplyAttend", "attendData R"},
    {"ApplyDron", "dronData R"},
    {"ApplyEvent", "eventData R"},
    {"ApplyCharEnhance", "charEnhanceData R"},
    {"ApplyWanted", "wantedData R, wantedDay N, wantedDate T+"},
    {"ApplyTutorial", "tutorialLobby R, tutorialBattle R"},
    {"ApplyPointOfChurnData", "pointOfChurn R"},
    {"ApplyEventDungeon", "eventDungeonData R"},
};

std::string Describe(const wire::Upload& upload) {
    std::string text;
    for (const wire::Field& field : upload.fields) {
        const char form = field.form == wire::Form::Number ? 'N' : field.form == wire::Form::Record ? 'R' : 'T';
        text += fmt::format("{}{} {}{}", text.empty() ? "" : ", ", field.name, form, field.added ? "+" : "");
    }
    return text;
}

TEST(WireTest, TheUploadsKeepTheFormatThatStoredCopiesAndOlderGamesHold) {
    std::map<std::string, std::string> format;
    for (const wire::Upload& upload : wire::kUploads) format.emplace(upload.function, Describe(upload));
    EXPECT_THAT(format, testing::ContainerEq(kFormat));
    EXPECT_EQ(wire::ApplyMissionInfo2::Entry(101), "missionData_101");
    EXPECT_EQ(wire::SetByOperators::ads.name, "ads");
}

} // namespace
} // namespace services
