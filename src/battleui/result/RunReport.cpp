/*
 * Notes a finished run: sends one line of text to the analytics, moves the growth event and the
 * quests on, and stores the best and the last floor. The text is built first, so it holds both
 * records as they stood before this run; building it after RaiseBest() would change what is
 * reported. The functions above ReportRunEnd() each turn one part of the account into text for
 * that line.
 */
#include "battleui/result/RunReport.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Selection.h"
#include "account/Talent.h"
#include "account/events/CDBEvent.h"
#include "account/quests/QuestManager.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "engine/text/Format.h"
#include "online/AnalyticsManager.h"
#include "units/RunRecord.h"

namespace game {

namespace {

constexpr int kLastFloor = 50;
constexpr int kGrowUpEvent = 1002, kGrowUpRunStep = 2;

std::string DescribeEquipment() {
    std::string text;
    // Walks the slots by number, so the values from WEAPON to COSTUME must have no gaps. An empty
    // slot still writes its "0/", since the place in the text is what tells the slots apart: id
    // 101 at level 3, then an empty slot, give "101_3/0/".
    for (int slot = static_cast<int>(eITEM_SLOT::WEAPON); slot <= static_cast<int>(eITEM_SLOT::COSTUME); ++slot) {
        const ItemPtr item = CDBItem::GetEquipItem(static_cast<eITEM_SLOT>(slot));
        text += item ? Format("{0}_{1}/", item->AnalyticsId(), item->EnchantLevel()) : "0/";
    }
    return text;
}

std::string DescribeTalents() {
    std::string text;
    for (int talent = 1; talent <= static_cast<int>(eTALENT_TYPE::HONOR); ++talent) {
        // Talents at level 0 are left out, which is why each entry carries its number: levels 2, 0
        // and 5 give "1_2,3_5,".
        if (const int level = GameManager::TALENT::GetLevel(talent); level > 0)
            text += Format("{0}_{1},", talent, level);
    }
    return text;
}

std::string DescribeEventItems() {
    std::string text;
    for (const auto& event : TableManager::_DATA_EVENT()) {
        if (event.m_eventItemIndex != 0)
            text += Format("{0}_{1}", event.m_eventItemIndex, CDBItem::GetItemCount(event.m_eventItemIndex));
    }
    return text;
}

void RaiseBest(int floor) {
    std::pair<int, int> best;
    // Whatever cannot be read from the stored text stays 0, so a missing record counts as 0_0.
    std::sscanf(Selection::STAGE_HIGH().c_str(), "%d_%d", &best.first, &best.second);
    // Pairs compare by chapter first and by floor only within the same chapter: 3_1 beats 2_50,
    // while 3_9 does not replace 3_12.
    best = std::max(best, std::pair(Selection::SelectChapter(), floor));
    Selection::SetSTAGE_HIGH(Format("{0}_{1}", best.first, best.second));
}

} // namespace

void ReportRunEnd(bool isClear) {
    // The zone in which the run was lost does not count as done: a defeat in zone 8 is noted as
    // floor 7.
    const int floor = isClear ? kLastFloor : RunRecord::BattleData().playZoneIndex - 1;
    const std::string info =
        Format("{0}:{1}/{2}_{3}/:{4}/:{5}/:{6}/e:{7}t:{8}/event:{9}", GameManager::ACCOUNT::AccountNum(),
               Selection::IsHard() ? 2 : 1, Selection::SelectChapter(), floor, Selection::STAGE_PREV(),
               Selection::STAGE_HIGH(), GameManager::ACCOUNT::Lv(), DescribeEquipment(), DescribeTalents(),
               DescribeEventItems());
    AnalyticsManager::SendCustom("chapterInfo", "info", info, true);
    CDBEvent::ProcessGrowUp(kGrowUpEvent, kGrowUpRunStep);
    RaiseBest(floor);
    Selection::SetSTAGE_PREV(Format("{0}_{1}", RunRecord::BattleData().stageGroup, floor));
    // Counts every run, won or lost. The stage_clear update below is sent after a defeat too, with
    // the floor that was reached.
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::stage_play, 1);
    // Dungeons and survival have keys above the chapters': a run of one is no step in "Clear chapter 9".
    const Data_ChapterRow* chapter = RunRecord::Run().dataChapter;
    if (chapter && chapter->m_ChapterType == 0)
        QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::stage_clear, 1, Selection::SelectChapter(), floor);
}

} // namespace game
