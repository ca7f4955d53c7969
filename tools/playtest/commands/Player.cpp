// Commands that act on the player in a run, and on what it wears.

#include "account/CDBItem.h"
#include "app/GameEdit.h"
#include "playtest/Command.h"
#include "units/player/PlayerBase.h"

namespace playtest {

using namespace game;

// hurt N: past every defence, dodge and invincibility.
COMMAND("hurt") {
    const int damage = args.Integer();
    if (!PlayerBase::Main()) Fail("there is no player");
    if (PlayerBase::Main()->IsAlive()) PlayerBase::Main()->ApplyDamage(damage);
    driver.RunFrame();
    return true;
}

COMMAND("invincible") {
    GameEdit::Get().isInvincibility = args.Either("on", "off");
    return true;
}

// wear ID: makes that piece of equipment and puts it on, for the next run.
COMMAND("wear") {
    CDBItem::Build(false);
    const int id = args.Integer();
    const ItemPtr item = CDBItem::MakeNewItem(id, 1, static_cast<int>(args.NumberOr(0)));
    for (auto slot = eITEM_SLOT::WEAPON; slot <= eITEM_SLOT::COSTUME; slot = eITEM_SLOT{static_cast<int>(slot) + 1}) {
        if (CDBItem::GetItemType(slot) != item->Type()) continue;
        CDBItem::EquipItem(item, slot);
        driver.RunFrame();
        return true;
    }
    Fail("that cannot be worn");
}

} // namespace playtest
