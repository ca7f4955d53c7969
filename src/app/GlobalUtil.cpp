/*
 * Small helpers for texts, prices, transforms and scrolling, which keep no state of their own. The
 * time and price texts follow the game's present language, so the same value can read differently
 * once that has changed.
 */
#include "app/GlobalUtil.h"

#include "data/TableManager.h"
#include "data/rows/StageRows.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/text/Text.h"
#include "engine/ui/Rect.h"

namespace game::GlobalUtil {

std::string StringAppend(const std::vector<std::string>& texts) {
    return fmt::format("{}", fmt::join(texts, ""));
}

const Data_BattleRow* RowBattle() {
    return TableManager::_DATA_BATTLE().GetRow(1);
}

Task ScrollReset(Ref<Rect> content) {
    // The content is tested anew after each wait, so the loop also ends when the object is gone.
    // If something moves it during the frame, it is pulled back again.
    while (content && content->AnchoredPosition() != Vec2::Zero) {
        content->SetAnchoredPosition({});
        co_await Wait::Frame();
    }
}

void SetParent(Object& child, Ref<Object> parent) {
    // The parent comes first, so that the local position and scale set next are measured from the
    // new one.
    child.SetParent(parent);
    child.SetLocalPosition(Vec3::Zero);
    child.SetLocalScale(Vec3::One);
    child.SetRotation(Quat::Identity);
}

std::string GetTime(Span span) {
    // A span of 23:59:59 gives 23, 59 and 59; one of 1 day, 2 hours, 3 minutes and 4 seconds gives
    // 1, 2 and 3, and the seconds are dropped.
    if (span.Days() <= 0) return Format(STR::TXT_TIME_HOUR(), span.Hours(), span.Minutes(), span.Seconds());
    return Format(STR::TXT_TIME_DAY(), span.Days(), span.Hours(), span.Minutes());
}

std::string GetPathRanDomItem(int itemType) {
    switch (itemType) {
        case 1: return "Texture/Ico_Equipment/Weapon_Random";
        case 2: return "Texture/Ico_Equipment/Armor_Random";
        case 3: return "Texture/Ico_Equipment/Ring_Random";
        case 4: return "Texture/Ico_Equipment/Pet_Random";
        case 10: return "Texture/Ico_Item/item_Chip_Random";
        default: return {};
    }
}

std::string GetPrice(float price) {
    const KroString::eLocalize language = KroString::_Localize();
    // No exchange rate is applied: the language picks the currency and the form alone, so the
    // caller must pass an amount that already fits it.
    switch (language) {
        case KroString::eLocalize::JPN: return FormatCurrency(price, Currency::Yen);
        case KroString::eLocalize::KOR: return FormatCurrency(price, Currency::Won);
        default: return KroString::LocalNumber(FormatCurrency(price, Currency::Dollar), language);
    }
}

std::string GetPrice(const std::string& price) {
    const auto number = ParseFloat(price);
    return number ? GetPrice(*number) : price;
}

Area SafeArea() {
    constexpr Area kArea;
    Log::Error(fmt::format("(x:{}, y:{}, width:{}, height:{})", kArea.x, kArea.y, kArea.width, kArea.height));
    return kArea;
}

} // namespace game::GlobalUtil
