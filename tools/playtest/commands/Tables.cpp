// reload TABLE [FOLDER]: reads FOLDER/TABLE.txt, by default Data/TABLE.txt, into the stage, monster, monster resource
// or item stat table while the game runs, so that a change of balance can be tried without a restart.

#include "data/TableManager.h"
#include "playtest/Command.h"

namespace playtest {

COMMAND("reload") {
    const std::string name = args.Word();
    const std::string folder = args.AtEnd() ? "Data" : args.Word();
    if (!game::TableManager::Reload(name, folder))
        Fail(fmt::format("{}/{}.txt is missing, or that table is not one that reloads", folder, name));
    return true;
}

} // namespace playtest
