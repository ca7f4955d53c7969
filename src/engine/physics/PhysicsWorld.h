#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Knows the enabled colliders, and once a frame finds their contacts and delivers them, earliest first. The engine's
/// own: the game uses `Collider` and `Physics`.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    Roster<Collider>& Colliders() { return m_colliders; }

    /// Whether navigation meshes leave room for this collider.
    bool IsWall(const Collider& collider) const { return m_walls.Has(collider.Layer()) && !collider.IsTrigger(); }
    /// Changes when a wall comes, goes or is seen to have moved.
    uint32_t WallVersion() const { return m_wallVersion; }
    void NoteChange(const Collider& collider) { m_wallVersion += IsWall(collider); }

private:
    /// A collider in this frame's search, with the box around its whole way.
    struct Entry {
        Vec3 low, high;
        Vec3 moved;
        /// Whether it is known where it came from.
        bool swept;
        Collider* collider;
    };

    struct Pair {
        /// The serials of the two, the older first.
        uint64_t key;
        Ref<Collider> first, second;
        /// They met on the way, and were apart again by the end of it.
        bool passed;
    };

    struct Notice {
        enum class Kind { Enter, Exit };

        Kind kind;
        Pair pair;
        /// The share of the frame's movement that came before it.
        float when = 1;
        ShapeGap gap;
        Vec3 firstOvershoot, secondOvershoot;
    };

    void Step();
    void GatherEntries();
    void FindPairs();
    // The lists are in the order of `low.z`, and `later` begins no earlier than `a`.
    void TestBetween(std::span<const Entry> some, std::span<const Entry> others);
    void TestAgainst(const Entry& a, std::span<const Entry> later);
    void TestPair(const Entry& first, const Entry& second);
    void FindExits();
    void Deliver(const Notice& notice);
    static bool StillStands(const Pair& pair);

    Roster<Collider> m_colliders;
    std::array<LayerMask, Layers::kCount> m_meets;
    LayerMask m_walls;
    float m_fastestSweep = 0;
    float m_lastDelta = 0;
    uint32_t m_lastSerial = 0;
    uint32_t m_wallVersion = 0;

    /// By layer.
    std::array<std::vector<Entry>, Layers::kCount> m_entries;
    /// In the order of their keys.
    std::vector<Pair> m_pairs, m_lastPairs;
    std::vector<Notice> m_notices;
};

} // namespace engine
