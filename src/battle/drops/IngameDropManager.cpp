/*
 * Lays the battle's drops on the ground and reuses them. The static calls forward to the manager
 * that woke last; it takes a free drop from m_dropQueue or makes one, fills in its values and
 * calls Create. The queue keeps drops after their pick-up, so a drop is in use only while it is
 * active. AllDropItemGet sends the active ones to the player, and a survival task adds new ones
 * around the player.
 */
#include "battle/drops/IngameDropManager.h"

#include "app/GlobalUtil.h"
#include "app/audio/Sound.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(IngameDropManager, templateDropObject, templateDropObjectBonus, templateDropGold, templateDropEffect,
         templateHealObject, templateDropItem, m_dropCrystalOffset, m_itemOffset);

namespace {

/// The one item that lies on the ground itself.
constexpr int kBattery = 31;

struct Current {
    Ref<IngameDropManager> instance;
};

/// In whole units, up to so far on each side.
Vec3 Scattered(Vec3 around, int reachX, int reachZ) {
    const int x = Random::Range(-reachX, reachX);
    const int z = Random::Range(-reachZ, reachZ);
    return around + Vec3{static_cast<float>(x), 0, static_cast<float>(z)};
}

Quat DrawCrystalTurn() {
    return Quat::Euler(-90, Random::Range(0.f, 360.f), 0);
}

Quat DrawGoldTurn() {
    // Drawn in a statement of its own, so that the two random draws keep their order; C++ does not
    // fix the order of a call's arguments.
    const float pitch = Random::Range(0.f, 90.f);
    return Quat::Euler(pitch, 0, Random::Range(0.f, 90.f));
}

} // namespace

Ref<IngameDropManager> IngameDropManager::Instance() {
    return State<Current>().instance;
}

void IngameDropManager::DropCristal(Vec3 pos, float dropCnt, int stageIdx, bool isBonus) {
    if (Instance()) Instance()->OnDropCristal(pos, dropCnt, stageIdx, isBonus);
}

void IngameDropManager::DropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) {
    if (Instance()) Instance()->OnDropGold(pos, dropCnt, stageIdx, coin, isBoss, false);
}

void IngameDropManager::DropLuckyBagGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss) {
    if (Instance()) Instance()->OnDropGold(pos, dropCnt, stageIdx, coin, isBoss, true);
}

void IngameDropManager::DropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int HealValue) {
    if (Instance()) Instance()->OnDropHealCristal(pos, dropCnt, offset, checkNav, HealValue);
}

bool IngameDropManager::DropItem(Vec3 pos, int tableIndex) {
    constexpr int kReachX = 15, kReachZ = 25;
    // The manager is tested first, so without one no random numbers are drawn and the answer is
    // false.
    return Instance() && Instance()->OnDropItem(Scattered(pos, kReachX, kReachZ), tableIndex);
}

void IngameDropManager::GetAll() {
    if (Instance()) Instance()->AllDropItemGet();
}

void IngameDropManager::OnWake() {
    State<Current>().instance = this;
}

void IngameDropManager::OnFrame() {
    if (isCheckDropItem) AllDropItemGet();
}

// StartItemGet must not lead to a new drop, because Take may grow the queue while this loop walks
// it.
void IngameDropManager::AllDropItemGet() {
    for (const Ref<IngameDropObject>& drop : m_dropQueue) {
        if (drop && drop->isActive()) drop->StartItemGet();
    }
}

// Also true when nothing has been dropped yet.
bool IngameDropManager::IsGetCompleteAll() const {
    return std::ranges::none_of(m_dropQueue, [](const auto& drop) { return drop && drop->isActive(); });
}

template <class T>
T& IngameDropManager::Take(const Template<T>& kind, Quat (*drawTurn)()) {
    for (const Ref<IngameDropObject>& drop : m_dropQueue) {
        if (drop && !drop->isActive() && drop->Name() == kind.Name()) return *drop.As<T>();
    }
    const Ref<T> made = kind.Instantiate(Vec3::Zero, drawTurn ? drawTurn() : Quat::Identity, &Owner());
    m_dropQueue.push_back(made);
    return *made;
}

void IngameDropManager::OnDropCristal(Vec3 pos, float dropCnt, int stageIdx, bool isBonus) {
    // The bonus is cut to a whole number: 5 points with an m_ExpBonus of 0.5 gain 2, not 2.5, and
    // make 7.
    if (isBonus) dropCnt += std::trunc(GlobalUtil::RowBattle()->m_ExpBonus * dropCnt);
    const Vec3 ground = pos.WithY(0);
    EffectManager::Play(templateDropEffect, ground);

    const int whole = Math::ToInt(dropCnt);
    // A value of 0.4 still gives one crystal, worth 0.4. A value of 3.2 gives three, each worth
    // about 1.07, so that no fraction is lost.
    const int pieces = whole == 0 ? 1 : whole;
    for (int i = 0; i < pieces; ++i) {
        DropCrystal& crystal = Take(isBonus ? templateDropObjectBonus : templateDropObject, DrawCrystalTurn);
        crystal.fValue = dropCnt / static_cast<float>(pieces);
        crystal.stageIdx = stageIdx;
        crystal.Create(ground + m_dropCrystalOffset, true);
    }
}

void IngameDropManager::OnDropGold(Vec3 pos, float dropCnt, int stageIdx, int coin, bool isBoss, bool isFromLuckyBag) {
    // With a dropCnt of 0 the loop does not run, so the division below never meets a zero. For 10
    // coins in 3 pieces each holds 3, and 1 coin is left out.
    for (int i = 0; static_cast<float>(i) < dropCnt; ++i) {
        // Within this class the plain name DropGold means the static function, so the type needs
        // its namespace.
        game::DropGold& gold = Take(templateDropGold, DrawGoldTurn);
        // Both flags are written each time, since a reused piece may still carry those of a boss
        // or a lucky bag. They come before Create, as DropArea depends on isBoss.
        gold.isBoss = isBoss;
        gold.isFromLuckyBag = isFromLuckyBag;
        gold.stageIdx = stageIdx;
        gold.cnt = Math::ToInt(static_cast<float>(coin) / dropCnt);
        // DropGold ignores the second argument and always passes false to the base class.
        gold.Create(pos.WithY(0), true);
    }
}

// Leaves the crystal lying; a caller that wants it to fly calls StartItemGet on the result.
HealCrystal& IngameDropManager::PlaceHealCrystal(Vec3 pos, bool checkNav, int healValue) {
    HealCrystal& crystal = Take(templateHealObject);
    crystal.fValue = static_cast<float>(healValue);
    crystal.Create(pos, checkNav);
    return crystal;
}

void IngameDropManager::OnDropHealCristal(Vec3 pos, int dropCnt, Vec3 offset, bool checkNav, int HealValue) {
    for (int i = 0; i < dropCnt; ++i) PlaceHealCrystal(pos.WithY(0) + offset, checkNav, HealValue).StartItemGet();
}

bool IngameDropManager::OnDropItem(Vec3 pos, int tableIndex) {
    const Data_ItemRow* row = TableManager::_DATA_ITEM().GetRow(tableIndex);
    if (!row) return false;
    // Matches the row's m_DropResource against the names of the templates. An item without a match
    // shows nothing, and its caller gets false.
    const auto kind = std::ranges::find(templateDropItem, row->m_DropResource, &Template<game::DropItem>::Name);
    if (kind == templateDropItem.end()) return false;

    game::DropItem& item = Take(*kind);
    // Other items are lifted by m_itemOffset.
    item.Create(pos.WithY(0) + (tableIndex == kBattery ? Vec3::Zero : m_itemOffset), true);
    item.Set(row);
    GameManager::PlayFX("Eff_get_item_battle");
    return true;
}

void IngameDropManager::StartDropProcess_Survival() {
    // Ends the earlier task first, so that a second call does not leave two of them strewing drops
    // at once.
    m_survivalDrops.Stop();
    m_survivalDrops = StartTask(coStartDrop_Survival());
}

Task IngameDropManager::coStartDrop_Survival() {
    constexpr int kReachX = 90, kReachZ = 150;
    constexpr int kDraws = 1000, kHealAbove = 800, kCrystalAbove = 250;
    while (true) {
        co_await GlobalUtil::WaitForSeconds(1);
        // Looked up anew in each round, because the player may be gone; the task then goes on
        // waiting.
        if (const Ref<PlayerBase> player = PlayerBase::Main()) {
            // About one round in five gives a heal crystal, and about three in four an experience
            // crystal. The draws are separate, so a round may give both or neither.
            if (Random::Range(0, kDraws) > kHealAbove) {
                // The heal value of 0 means the player's own recovery. Unlike those of
                // OnDropHealCristal, this crystal waits to be picked up.
                PlaceHealCrystal(Scattered(player->Position(), kReachX, kReachZ) + HEAL_CRYSTAL_OFFSET, false, 0);
            }
            if (Random::Range(0, kDraws) > kCrystalAbove) {
                OnDropCristal(Scattered(player->Position(), kReachX, kReachZ), 1, kSurvivalStage, false);
            }
        }
        co_await Wait::Frame();
    }
}

} // namespace game
