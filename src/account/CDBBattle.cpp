/*
 * Reads a run's record from JSON text in the store and writes it back, with one shared copy in the
 * profile's state for a battle to work on.
 */
#include "account/CDBBattle.h"

#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {
namespace {

struct CurrentRun : ProfileState {
    CDBBattle record = CDBBattle::Load();
};

} // namespace

CDBBattle& CDBBattle::Current() {
    return State<CurrentRun>().record;
}

CDBBattle CDBBattle::Load() {
    return FromJson<CDBBattle>(Store::GetString(SAVE_STR)).value_or(New());
}

void CDBBattle::Save() const {
    Store::SetString(SAVE_STR, ToJson());
}

std::string CDBBattle::ToJson() const {
    return engine::ToJson(*this);
}

} // namespace game
