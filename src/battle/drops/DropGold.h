#pragma once

#include "battle/drops/IngameDropObject.h"

namespace game {

/// A piece of gold.
class DropGold final : public IngameDropObject {
    COMPONENT(DropGold, IngameDropObject);

public:
    void Create(Vec3 pos, bool) override { IngameDropObject::Create(pos, false); }

    /// A boss's gold scatters, and is only for show: the zone's clear pays it.
    bool isBoss = false;
    bool isFromLuckyBag = false;
    /// Coins.
    int cnt = 0;

protected:
    float DropArea() const override { return isBoss ? 40 : 0; }
    void OnCreate() override;
    void OnItemGet() override;

private:
    /// Plays where it will land.
    Template<Object> goEffect;
};

} // namespace game
