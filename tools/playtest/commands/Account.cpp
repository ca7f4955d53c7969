// Commands that set up the player's account, through the game's own code.

#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/Grant.h"
#include "battle/BattleRewards.h"
#include "data/TableExtensions.h"
#include "engine/store/Store.h"
#include "playtest/Command.h"

namespace playtest {

using namespace game;

// grant ID COUNT
COMMAND("grant") {
    const int id = args.Integer();
    const int count = args.Integer();
    if (!TableManager::_DATA_TOTALINDEX().GetRow(id)) Fail(fmt::format("there is no grant {}", id));
    // Outside the lobby the lists are not loaded yet, and saving them would lose what is stored.
    CDBItem::Build(false);
    CDBMail::Build(false);
    GameManager::AddItem(id, count, true);
    driver.RunFrame();
    return true;
}

// cleared CHAPTER [hard]: as if a run had ended in a clear of that chapter.
COMMAND("cleared") {
    const int chapter = args.Integer();
    const bool hard = args.Flag("hard");
    const auto* row = TableManager::_DATA_CHAPTER().GetRow(chapter);
    if (!row) Fail(fmt::format("there is no chapter {}", chapter));
    const int group = hard ? row->m_HardModGroup : row->m_LinkStageGroup;
    const auto& stages = TableExtensions::GetListForStage(TableManager::_DATA_STAGE(), group);
    const int lastFloor = static_cast<int>(stages.size()) - 1;

    GameManager::CHAPTER::Load();
    GameManager::CHAPTER::SetData(chapter, lastFloor, true, hard);
    GameManager::CHAPTER::SetStageData(group, lastFloor, true);
    Selection::ClearStage(chapter, hard);
    driver.RunFrame();
    return true;
}

} // namespace playtest
