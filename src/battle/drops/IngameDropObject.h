#pragma once

#include "app/Prelude.h"
#include "engine/math/Curve.h"

namespace game {

class EffectBase;
struct Data_ItemRow;

/// Something left on the ground for the player. It falls, lies until it is called, flies to the player and pays. While
/// it is inactive, `IngameDropManager` may use it again.
class IngameDropObject : public Component {
    COMPONENT(IngameDropObject, Component);

public:
    /// Shows it at `pos`, or with `checkNav` on the floor close by, and lets it fall.
    virtual void Create(Vec3 pos, bool checkNav);
    /// It flies as soon as it has landed.
    void StartItemGet() { isGetStart = true; }
    bool isActive() const { return ActiveInHierarchy(); }

    /// Null unless it is an item.
    const Data_ItemRow* Row() const { return m_row; }
    virtual void Set(const Data_ItemRow* row) { m_row = row; }
    /// The flight aims this far from the player's feet.
    Vec3 Offset() const { return m_offset; }
    void SetOffset(Vec3 offset) { m_offset = offset; }

    /// The stage row of the zone in which it fell.
    int stageIdx = 0;
    bool isGetStart = false;
    /// A crystal's experience, or what a heal crystal heals.
    float fValue = 0;

protected:
    /// Survival's camera shows more, so its drops are larger.
    static constexpr float kSurvivalScale = 1.5f;

    /// Seconds between the landing and the earliest flight.
    virtual float WaitingLifeTime() const { return 0; }
    /// How far from where it was made it may land.
    virtual float DropArea() const { return 0; }
    virtual void OnCreate() {}
    virtual void OnItemGet() {}

    void StopDropEffect();

    Vec3 startpos, endPos;

private:
    void PlayDropEffect();
    Task coUpdate();
    Task coFly();
    void PickUp();

    /// Falls a second.
    float dropSpeed = 2;
    Curve dropSpeedCurve = Curve::Linear(0, 1);
    /// Units a second, times the curve's value over the flight's first second. After that it arrives at once.
    float pickupSpeed = 10;
    Curve pickupSpeedCurve = Curve::Constant(1);
    Template<Object> pickupEffect;
    /// Plays below it while it lies.
    Template<Object> dropEffect;
    Vec3 m_offset = {0, 5, 0};

    Ref<EffectBase> m_dropEffect;
    const Data_ItemRow* m_row = nullptr;
};

} // namespace game
