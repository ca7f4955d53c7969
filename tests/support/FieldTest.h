#pragma once

#include "account/CDBItem.h"
#include "battle/BattleManager.h"
#include "battle/drops/IngameDropManager.h"
#include "support/AccountTest.h"
#include "units/player/PlayerBase.h"

namespace game {

/// A fight on an open floor, with the battle's managers and the player, and no zone.
class FieldTest : public AccountTest {
protected:
    void SetUp() override {
        CDBItem::Build(true);
        Build(R"(<Template><NavFloor size="400 400"/></Template>)");
        Template<>("Prefabs/Battle/Managers").Instantiate();
        PlacePlayer();
        BattleState::SetState(eBATTLE_STATE::BATTLE);
    }

    void PlacePlayer() {
        m_player = Template<PlayerBase>("Prefabs/Player").Instantiate();
        RunFrames(2);
    }
    static IngameDropManager& Drops() { return *IngameDropManager::Instance(); }
    int HpLost() const { return m_player->MaxHp() - m_player->Hp(); }

    Ref<PlayerBase> m_player;
};

} // namespace game
