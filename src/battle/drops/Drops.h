#pragma once

#include "battle/drops/IngameDropObject.h"

// The kinds of drop.

namespace engine {
class SpriteRenderer;
class TextRenderer;
} // namespace engine

namespace game {

/// Experience. A zone's end counts the values of its crystals; only in survival does the pick-up itself pay.
class DropCrystal final : public IngameDropObject {
    COMPONENT(DropCrystal, IngameDropObject);

protected:
    float DropArea() const override { return 20; }
    void OnCreate() override;
    void OnItemGet() override;
};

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

/// Shows an item that the run's record holds already.
class DropItem final : public IngameDropObject {
    COMPONENT(DropItem, IngameDropObject);

public:
    void Set(const Data_ItemRow* row) override;
    void SetName(std::string text);

protected:
    void OnDeactivated() override { StopDropEffect(); }
    void OnItemGet() override;

private:
    OptionalRef<TextRenderer> txtName;
    OptionalRef<SpriteRenderer> icon;
};

/// Heals by `fValue`, or if that is 0 by the player's own recovery.
class HealCrystal final : public IngameDropObject {
    COMPONENT(HealCrystal, IngameDropObject);

protected:
    void OnItemGet() override;
};

} // namespace game
