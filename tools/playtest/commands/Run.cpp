// Commands that start a run, look at it and move it along.

#include "battle/BattleManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "data/TableManager.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavAgent.h"
#include "lobby/SceneLobby.h"
#include "playtest/Command.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BaseBullet.h"

namespace playtest {
namespace {

using namespace game;

Answer Describe(const MonsterBase& monster) {
    return {{"key", monster.DataRow() ? monster.DataRow()->m_UniqueIndex : ""},
            {"class", monster.Type().name},
            {"x", monster.Position().x},
            {"z", monster.Position().z},
            {"hp", monster.Hp()},
            {"maxHp", monster.MaxHp()},
            {"alive", monster.IsAlive()}};
}

Answer Describe(const BaseBullet& shot) {
    return {{"class", shot.Type().name},       {"x", shot.Position().x},        {"z", shot.Position().z},
            {"angle", shot.Direction().Yaw()}, {"damage", shot.AttackDamage()}, {"byPlayer", shot.IsPlayerSide()}};
}

Answer Describe(const PlayerBase& player) {
    return {{"x", player.Position().x}, {"z", player.Position().z}, {"hp", player.Hp()}, {"maxHp", player.MaxHp()}};
}

} // namespace

// run CHAPTER [ZONE] [hard]
COMMAND("run") {
    const int chapter = args.Integer();
    const int zone = static_cast<int>(args.NumberOr(0));
    if (!SceneLobby::Instance()) Fail("a run starts from the lobby");
    if (!TableManager::_DATA_CHAPTER().GetRow(chapter)) Fail(fmt::format("there is no chapter {}", chapter));
    Selection::SetIsHard(args.Flag("hard"));
    BattleManager::StartBattle(chapter, false, zone, false, false, false);
    driver.RunUntil([] { return RunRecord::BattleState() != eBATTLE_STATE::READY; }, Driver::kPatience, "the fight");
    return true;
}

COMMAND("battle") {
    constexpr std::string_view kStates[] = {"READY", "BATTLE", "REVIVE", "DIE", "DEFEAT", "DEFEAT2", "CLEAR", "EXIT"};
    const CDBBattle& record = RunRecord::BattleData();
    Answer answer = {{"state", kStates[static_cast<int>(RunRecord::BattleState())]},
                     {"chapter", record.playChapter},
                     {"zone", record.playZoneIndex},
                     {"level", record.playerLevel},
                     {"coins", record.get_coin},
                     {"clock", record.fClearTime},
                     {"timeScale", Time::Scale()},
                     {"abilities", RunRecord::GetLearnAbility()},
                     {"player", PlayerBase::Main() ? Describe(*PlayerBase::Main()) : Answer()},
                     {"monsters", Answer::array()},
                     {"shots", Answer::array()}};
    for (const Ref<MonsterBase>& monster : MonsterBase::MonsterList()) answer["monsters"].push_back(Describe(*monster));
    for (const Ref<BaseBullet>& shot : FindComponents<BaseBullet>()) answer["shots"].push_back(Describe(*shot));
    return answer;
}

// learn ABILITY: one level, by number.
COMMAND("learn") {
    const auto type = static_cast<eABILITY_TYPE>(args.Integer());
    if (!TableManager::_DATA_ABILITY().GetRow(type)) Fail("there is no such ability");
    if (!PlayerBase::Main()) Fail("abilities are learned in a run");
    AbilityManager::Lvup(type);
    return true;
}

// slay: kills the monsters that are fighting now.
COMMAND("slay") {
    for (const Ref<MonsterBase>& monster : std::vector(MonsterBase::MonsterList())) {
        if (monster->IsAlive()) monster->JustKilled();
    }
    return true;
}

// portal: waits for the zone's exit to open, and puts the player into it.
COMMAND("portal") {
    const auto exit = [] { return MapZoneManager::PlayZone() ? MapZoneManager::PlayZone()->OpenExit() : nullptr; };
    driver.RunUntil([&] { return static_cast<bool>(exit()); }, Driver::kPatience, "the exit to open");
    const int zone = RunRecord::BattleData().playZoneIndex;
    PlayerBase::Main()->Agent()->Warp(exit()->Position());
    driver.RunUntil([&] { return RunRecord::BattleData().playZoneIndex != zone; }, 1, "the next zone");
    return true;
}

} // namespace playtest
