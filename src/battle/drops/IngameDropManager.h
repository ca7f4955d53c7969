#pragma once

#include "battle/drops/DropCrystal.h"
#include "battle/drops/DropGold.h"
#include "battle/drops/DropItem.h"
#include "battle/drops/HealCrystal.h"
#include "units/Loot.h"

namespace game {

/// Makes the battle's drops, and keeps every one of them for reuse. Each falls on the ground below the point it is
/// given. Without a manager in the scene the static calls do nothing.
class IngameDropManager final : public Component {
    COMPONENT(IngameDropManager, Component);

public:
    static constexpr Vec3 HEAL_CRYSTAL_OFFSET = Loot::kHealCrystalOffset;
    /// The `stageIdx` of the crystals that survival strews.
    static constexpr int kSurvivalStage = 1000;

    /// The one that woke last.
    static Ref<IngameDropManager> Instance();

    /// A crystal for each whole point of experience, and at least one; together they are worth `dropCnt`.
    static void DropCristal(Vec3 pos, float dropCnt, int stageIdx, bool isBonus);
    /// `dropCnt` pieces that share `coin`, without the remainder.
    static void DropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss);
    static void DropLuckyBagGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss);
    /// These fly as soon as they have landed.
    static void DropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int HealValue);
    /// Somewhere near `pos`. False if the item has no drop to show it.
    static bool DropItem(Vec3 pos, int tableIndex);
    static void GetAll();

    /// The active drops of one kind and stage.
    template <class T>
    static std::vector<Ref<T>> GetItem(int stageIdx);

    /// Calls every drop to the player.
    void AllDropItemGet();
    void CheckDropItem(bool isCheck) { isCheckDropItem = isCheck; }
    /// No drop is lying or flying.
    bool IsGetCompleteAll() const;
    /// From now on, crystals and heal crystals appear around the player.
    void StartDropProcess_Survival();
    /// Active or not, oldest first.
    const std::vector<Ref<IngameDropObject>>& DropQueue() const { return m_dropQueue; }

    /// While set, drops are called to the player in every frame.
    bool isCheckDropItem = false;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDeactivated() override { m_survivalDrops.Stop(); }

private:
    void OnDropCristal(Vec3 pos, float dropCnt, int stageIdx, bool isBonus);
    void OnDropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss, bool isFromLuckyBag);
    void OnDropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int HealValue);
    bool OnDropItem(Vec3 pos, int tableIndex);
    HealCrystal& PlaceHealCrystal(Vec3 pos, bool checkNav, int healValue);
    Task coStartDrop_Survival();

    /// A free drop of that template, or a new one that is turned by what `drawTurn` gives.
    template <class T>
    T& Take(const Template<T>& kind, Quat (*drawTurn)() = nullptr);

    Template<DropCrystal> templateDropObject;
    /// For kills close to the player.
    Template<DropCrystal> templateDropObjectBonus;
    Template<game::DropGold> templateDropGold;
    Template<Object> templateDropEffect;
    Template<HealCrystal> templateHealObject;
    /// An item's `m_DropResource` names one of these.
    std::vector<Template<game::DropItem>> templateDropItem;
    Vec3 m_dropCrystalOffset = {0, 2, 0};
    Vec3 m_itemOffset = {0, 3.5f, 0};

    std::vector<Ref<IngameDropObject>> m_dropQueue;
    Task m_survivalDrops;
};

template <class T>
std::vector<Ref<T>> IngameDropManager::GetItem(int stageIdx) {
    std::vector<Ref<T>> found;
    if (!Instance()) return found;
    for (const Ref<IngameDropObject>& drop : Instance()->m_dropQueue) {
        const Ref<T> ofKind = drop.As<T>();
        if (ofKind && drop->isActive() && drop->stageIdx == stageIdx) found.push_back(ofKind);
    }
    return found;
}

} // namespace game
