// Collects and spends an account's earnings between runs, as a player who pays nothing would, for measuring how fast
// a player grows.

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/Grant.h"
#include "account/Talent.h"
#include "account/missions/MissionManager.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBPass.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "equipment/composition/Fusion.h"
#include "equipment/inventory/AutoEquip.h"
#include "equipment/items/ItemFacts.h"
#include "equipment/talents/Training.h"
#include "lobby/mail/MailsThatFit.h"
#include "playtest/Command.h"
#include "shop/Till.h"
#include "shop/box/PanelLobbyShop_Box.h"
#include "shop/daily/DailyList.h"

namespace playtest {

using namespace game;
using namespace game::GameManager;

namespace {

void WearTheBest() {
    for (const auto& [slot, item] : ChooseBestEquipment()) CDBItem::EquipItem(item, slot);
}

bool FuseOnce() {
    const std::vector<ItemPtr> candidates = Fusion::Candidates();
    if (candidates.empty()) return false;
    const ItemPtr base = std::ranges::max(candidates, {}, &CDBItem::EnchantLevel);
    return Fusion::Compose(Fusion::PicksFor(base, candidates)).has_value();
}

/// The worn item whose next level costs the least gold, of those for which there are chips enough.
ItemPtr CheapestToEnchant() {
    std::vector<ItemPtr> worn = CDBItem::GetEquipItems();
    std::erase_if(worn, [](const ItemPtr& item) {
        const Data_ItemLevelRow* cost = ItemFacts::LevelRow(*item);
        return !cost || cost->m_needItemValue1 == 0 ||
               CDBItem::GetItemCount(cost->m_needItemIndex1) < cost->m_needItemValue1;
    });
    if (worn.empty()) return nullptr;
    return std::ranges::min(worn, {}, [](const ItemPtr& item) { return ItemFacts::LevelRow(*item)->m_CoinPrice; });
}

/// Buys a talent level or an enchant level, whichever is cheaper.
bool BuyOnce() {
    const ItemPtr item = CheapestToEnchant();
    const Data_ItemLevelRow* cost = item ? ItemFacts::LevelRow(*item) : nullptr;
    if (Training::CanAffordTalent() && (!cost || Training::NextCost()->m_UseGoods <= cost->m_CoinPrice)) {
        const std::optional<int> talent = Training::ChooseTalent();
        if (!talent || !ACCOUNT::UseCoin(Training::NextCost()->m_UseGoods)) return false;
        TALENT::AddLevel(*talent);
        return true;
    }
    if (!cost || !ACCOUNT::UseCoin(cost->m_CoinPrice)) return false;
    CDBItem::UseItemCount(cost->m_needItemIndex1, cost->m_needItemValue1);
    item->Enchant();
    return true;
}

// What a player collects for free between runs, each as its screen claims it, and only while its screen would.

/// The quests, as "get all" does, until claiming opens no more; then the day's point boxes.
int ClaimQuests() {
    if (!NetworkBase::isConnect()) return 0;
    QuestManager& quests = QuestManager::Instance();
    QuestManager::Build();
    int claimed = 0;
    for (bool again = true; again;) {
        again = false;
        for (const int type : {CDBQuest::kDaily, CDBQuest::kAchievement}) {
            std::vector<QuestPtr> list;
            quests.GetQuestList(type, list);
            for (const QuestPtr& quest : list) {
                if (!quest->isClear() || !quests.GetReward(quest)) continue;
                ++claimed;
                again = true;
            }
        }
    }
    CDBQuest::CheckBox();
    for (int box = 0; box < CDBQuest::kBoxCount; ++box) {
        if (CDBQuest::IsOpen(box) || CDBQuest::boxPoint() < CDBQuest::kPointsPerBox * (box + 1)) continue;
        quests.OpenBox(box);
        ++claimed;
    }
    return claimed;
}

int ClaimMail() {
    CDBMail::Build(false);
    int claimed = 0;
    for (const MailPtr& mail : MailsThatFit()) claimed += mail->GetReward(true);
    return claimed;
}

int Grant(const std::vector<const Data_RewardRow*>& rows) {
    for (const Data_RewardRow* row : rows) AddItem(row->m_itemId, row->m_count);
    return 1;
}

/// A played stage group's star boxes, at 10, 20 and 30 stars, and the boxes of the mission groups whose end is reached.
int ClaimStageRewards() {
    constexpr int kStarsPerBox = 10;
    MissionManager::Build();
    int claimed = 0;
    for (const CHAPTER::JSONStageData& stage : CHAPTER::Data().listStage) {
        CDBMission* record = MissionManager::Instance().GetData(stage.Index);
        if (!record || !record->GetRowMissionReward()) continue;
        const Data_Stage_Mission_RewardRow& boxes = *record->GetRowMissionReward();
        const std::array groups{boxes.m_rewardIndex01, boxes.m_rewardIndex02, boxes.m_rewardIndex03};
        for (int i = 0; i < std::ssize(groups); ++i) {
            const auto& rows = TableExtensions::GetRows(TableManager::_DATA_REWARD(), groups[i]);
            const int stars = kStarsPerBox * (i + 1);
            if (!rows.empty() && record->IsCanGet(stars) && record->GetStarReward(stars)) claimed += Grant(rows);
        }
        for (const Data_Stage_MissionRow* row : record->GetRowMissionList()) {
            if (stage.topFloor < row->m_endfloor || record->IsGetStageReward(row->m_missionIndex)) continue;
            const auto& rows = TableExtensions::GetRows(TableManager::_DATA_REWARD(), row->m_linkBoxReward);
            if (!rows.empty() && record->GetStageReward(row->m_missionIndex)) claimed += Grant(rows);
        }
    }
    return claimed;
}

int ClaimAttendance() {
    if (!CDBAttendance::Load()) return 0;
    int claimed = 0;
    for (const Data_AttendanceRow& row : TableManager::_DATA_ATTENDANCE()) {
        if (CDBAttendance::IsAttendance(row.m_UniqueIndex) && !CDBAttendance::IsGet(row.m_UniqueIndex))
            claimed += CDBAttendance::Get(row);
    }
    return claimed;
}

/// The pass's free track; the others are bought.
int ClaimPass() {
    if (!CDBPass::Load()) return 0;
    CDBPass::UpdateData();
    int claimed = 0;
    for (const Data_BattlePass_GroupRow& tier : TableManager::_DATA_BATTLEPASS_GROUP()) {
        if (CDBPass::point() >= tier.m_NeedPoint && !CDBPass::IsGetReward(tier.m_UniqueIndex, CDBPass::kNormal))
            claimed += CDBPass::GetReward(&tier, CDBPass::kNormal);
    }
    return claimed;
}

/// The day's free offer in the shop, as its slot pays it.
int ClaimFreeOffers() {
    if (!NetworkBase::isConnect()) return 0;
    constexpr int kSlots = 6; // as many as the shop's section shows
    ShopItemRecord record = DailyList::Load(kSlots);
    std::optional<ShopItemMileageRecord> mileage = DailyList::LoadMileage();
    int claimed = 0;
    for (ShopItemRecord::Slot& slot : record.status) {
        const auto* row = TableManager::_DATA_SHOP_ITEM_GROUP().GetRow(slot.tableIndex);
        if (!row || row->m_PriceType != DailyList::kFree || slot.isGet) continue;
        AddItem(row->m_ItemId, row->m_ItemCount);
        Till::ReportPurchase(row->m_ItemId);
        QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::item_buy, 1, row->m_ItemId);
        slot.isGet = true;
        slot.isSale = false;
        if (mileage) mileage->Add();
        ++claimed;
    }
    DailyList::Save(record);
    if (mileage) DailyList::Save(*mileage);
    return claimed;
}

/// Opens the treasure box with every key, ten at a time where it can, and with the rubies for ten boxes at a time.
int OpenBoxes() {
    const auto* box = TableManager::_DATA_SHOP_TREASURE_BOX().GetRow(PanelLobbyShop_Box::BOX_INDEX);
    if (!box || !NetworkBase::isConnect()) return 0;
    int opened = 0;
    const auto open = [&](int count) {
        for (const auto* item : Till::Draw(box->m_boxItemGroup, count))
            AddItem(item->m_ItemId, item->m_ItemCount, true);
        QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::box_Open, count, box->m_UniqueIndex);
        opened += count;
    };
    for (const int count : {10, 1}) {
        const int keys = count == 1 ? box->m_ticketCount : box->m_ticketCount10;
        while (keys > 0 && CDBItem::GetItemCount(box->m_ticektIndex) >= keys && !Till::IsInventoryFull()) {
            CDBItem::UseItemCount(box->m_ticektIndex, keys);
            open(count);
        }
    }
    while (box->m_price_ruby_10 > 0 && ACCOUNT::CashTotal() >= box->m_price_ruby_10 && !Till::IsInventoryFull() &&
           ACCOUNT::UseCash(box->m_price_ruby_10))
        open(10);
    return opened;
}

} // namespace

// spend: collects what is free (quests, mail, star and stage boxes, attendance, the pass's free track, the shop's free
// offer), opens treasure boxes with keys and earned rubies, fuses, wears the best, and turns gold and chips into
// talents and enchants.
COMMAND("spend") {
    CDBItem::Build(false);
    CDBMail::Build(false);
    CHAPTER::Load();
    Answer claimed = {{"quests", ClaimQuests()},
                      {"stages", ClaimStageRewards()},
                      {"attendance", ClaimAttendance()},
                      {"pass", ClaimPass()},
                      {"offers", ClaimFreeOffers()},
                      {"mail", 0},
                      {"boxes", 0}};
    // The claims may have sent mail, and opening boxes needs room.
    for (int round = 0; round < 3; ++round) {
        claimed["mail"] = claimed["mail"].get<int>() + ClaimMail();
        while (FuseOnce()) {
        }
        claimed["boxes"] = claimed["boxes"].get<int>() + OpenBoxes();
        while (FuseOnce()) {
        }
    }
    WearTheBest();
    while (BuyOnce()) {
    }
    driver.RunFrame();

    Answer worn = Answer::array();
    for (const ItemPtr& item : CDBItem::GetEquipItems())
        worn.push_back(fmt::format("{}+{}", item->TableIdx(), item->EnchantLevel()));
    return {{"level", ACCOUNT::Lv()},
            {"talents", TALENT::Lv() - 1},
            {"gold", ACCOUNT::Coin()},
            {"rubies", ACCOUNT::CashTotal()},
            {"worn", worn},
            {"claimed", claimed}};
}

} // namespace playtest
