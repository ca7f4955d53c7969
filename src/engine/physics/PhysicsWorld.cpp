#include "engine/physics/PhysicsWorld.h"

#include "engine/content/Asset.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// resources/settings/Physics.xml.
class PhysicsSettings final : public AssetRecord {
    REFLECT(PhysicsSettings, AssetRecord);

public:
    struct Ignore {
        LayerMask layers, with;
        FIELDS(layers, with)
    };

    LayerMask walls;
    /// In units a second. What moves faster has jumped, and is not swept.
    float fastestSweep = 0;
    std::vector<Ignore> ignored;
};

REGISTER(PhysicsSettings, walls, fastestSweep, ignored);

/// Room for a crowded fight, so that its frames allocate nothing.
constexpr size_t kExpectedPairs = 2048;

Vec3 Lower(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 Higher(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// Calls `hook` on the running components of the collider's object, then on those of its body or else its root, for as
/// long as the collider stays on.
template <class Hook>
void Tell(Collider& collider, const Hook& hook) {
    const auto tell = [&](Object& object) {
        for (size_t i = 0; i < object.Components().size() && collider.IsRunning(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsRunning()) hook(component);
        }
    };
    Object& own = collider.Owner();
    Object& root = collider.Body() ? *collider.Body() : own.Root();
    tell(own);
    if (&root != &own) tell(root);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    const Asset<PhysicsSettings> settings("settings/Physics");
    m_walls = settings->walls;
    m_fastestSweep = settings->fastestSweep;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        LayerMask ignored;
        for (const auto& rule : settings->ignored) {
            if (rule.layers.Has(layer)) ignored = ignored | rule.with;
            if (rule.with.Has(layer)) ignored = ignored | rule.layers;
        }
        m_meets[layer] = ~ignored;
    }
    m_pairs.reserve(kExpectedPairs);
    m_lastPairs.reserve(kExpectedPairs);
    m_notices.reserve(kExpectedPairs);
    Engine::Current().AddStep(Phase::Contacts, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    collider.m_serial = ++m_lastSerial;
    collider.SkipSweep();
    m_colliders.Add(collider, collider.m_seat);
    NoteChange(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.m_serial = 0;
    m_colliders.Remove(collider.m_seat);
    NoteChange(collider);
}

void PhysicsWorld::Step() {
    std::swap(m_pairs, m_lastPairs);
    m_pairs.clear();
    m_notices.clear();
    GatherEntries();
    FindPairs();
    FindExits();

    // A shot that a wall ends must not first hit what stands behind that wall.
    std::ranges::sort(m_notices, {}, [](const Notice& notice) { return std::pair(notice.when, notice.pair.key); });
    const uint32_t serialBefore = m_lastSerial;
    for (const Notice& notice : m_notices) Deliver(notice);

    // A shot that a contact has made moves once before the next search.
    if (m_lastSerial == serialBefore) return;
    m_colliders.ForEach([&](Collider& collider) {
        if (collider.m_serial > serialBefore) collider.m_sweepFrom = collider.WorldShape().center;
    });
}

void PhysicsWorld::GatherEntries() {
    // Most movement was made in the frame before, that of physics steps in this one.
    const float longest = m_fastestSweep * std::max({m_lastDelta, Time::Delta(), Time::kPhysicsStep});
    m_lastDelta = Time::Delta();

    for (auto& entries : m_entries) entries.clear();
    m_colliders.ForEach([&](Collider& collider) {
        const Vec3 center = collider.WorldShape().center;
        // One bad position would upset the order of all.
        if (!std::isfinite(center.x + center.y + center.z)) return;
        const bool swept = collider.m_sweepFrom && (center - *collider.m_sweepFrom).SqrLength() <= longest * longest;
        const Vec3 from = swept ? *collider.m_sweepFrom : center;
        collider.m_sweepFrom = center;
        m_entries[collider.Layer()].push_back({.low = Lower(from, center) - collider.m_extent,
                                               .high = Higher(from, center) + collider.m_extent,
                                               .moved = center - from,
                                               .swept = swept,
                                               .collider = &collider});
    });
}

void PhysicsWorld::FindPairs() {
    // Nearly everything moves in every frame, so sorting along the floors' long side is cheaper than keeping a tree.
    for (auto& entries : m_entries) std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.low.z; });
    // Layer by layer, so that a swarm of shots that cannot meet is never compared.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const std::span<const Entry> own = m_entries[layer];
        if (own.empty()) continue;
        if (m_meets[layer].Has(layer)) {
            for (size_t i = 0; i < own.size(); ++i) TestAgainst(own[i], own.subspan(i + 1));
        }
        for (int other = layer + 1; other < Layers::kCount; ++other) {
            if (m_meets[layer].Has(other)) TestBetween(own, m_entries[other]);
        }
    }
    std::ranges::sort(m_pairs, {}, &Pair::key);
}

void PhysicsWorld::TestBetween(std::span<const Entry> some, std::span<const Entry> others) {
    while (!some.empty() && !others.empty()) {
        if (others.front().low.z < some.front().low.z) std::swap(some, others);
        TestAgainst(some.front(), others);
        some = some.subspan(1);
    }
}

void PhysicsWorld::TestAgainst(const Entry& a, std::span<const Entry> later) {
    for (const Entry& b : later) {
        if (b.low.z > a.high.z) return;
        if (std::max(a.low.x, b.low.x) > std::min(a.high.x, b.high.x)) continue;
        if (a.low.y > b.high.y || b.low.y > a.high.y) continue;
        const bool inOrder = a.collider->m_serial < b.collider->m_serial;
        TestPair(inOrder ? a : b, inOrder ? b : a);
    }
}

void PhysicsWorld::TestPair(const Entry& first, const Entry& second) {
    Collider& a = *first.collider;
    Collider& b = *second.collider;
    if (a.m_body && a.m_body == b.m_body) return;

    const uint64_t key = uint64_t{a.m_serial} << 32 | b.m_serial;
    const auto last = std::ranges::lower_bound(m_lastPairs, key, {}, &Pair::key);
    const bool known = last != m_lastPairs.end() && last->key == key;
    const ShapeGap gap = MeasureGap(a.m_shape, b.m_shape);

    // A pair that has passed is swept again, so that a shot which bounces back through a thin wall meets it once.
    const Vec3 way = first.moved - second.moved;
    const float length = way.Length();
    std::optional<ShapeImpact> impact;
    if ((!known || last->passed) && first.swept && second.swept && length > 0 && gap.distance <= length) {
        ContactShape start = a.m_shape;
        start.center -= way;
        impact = CastShape(start, way / length, length, b.m_shape);
        // Only turning or growing makes a pair seem to have touched at the start.
        if (impact && impact->travelled == 0) impact.reset();
    }
    if (!impact && !gap.Touches()) return;

    m_pairs.push_back({key, &a, &b, !gap.Touches()});
    if (known) return;
    Notice& notice = m_notices.emplace_back(Notice{.kind = Notice::Kind::Enter, .pair = m_pairs.back(), .gap = gap});
    if (!impact) return;
    notice.when = impact->travelled / length;
    notice.firstOvershoot = first.moved * (1 - notice.when);
    notice.secondOvershoot = second.moved * (1 - notice.when);
    notice.gap = impact->gap;
    notice.gap.point -= notice.secondOvershoot;
}

void PhysicsWorld::FindExits() {
    auto current = m_pairs.begin();
    for (const Pair& pair : m_lastPairs) {
        while (current != m_pairs.end() && current->key < pair.key) ++current;
        if (current != m_pairs.end() && current->key == pair.key) continue;
        // Exits come first: whoever steps from one pool of water into the next ends up in the water.
        if (StillStands(pair)) m_notices.push_back({.kind = Notice::Kind::Exit, .pair = pair, .when = 0});
    }
}

bool PhysicsWorld::StillStands(const Pair& pair) {
    return pair.first && pair.second && (uint64_t{pair.first->m_serial} << 32 | pair.second->m_serial) == pair.key;
}

void PhysicsWorld::Deliver(const Notice& notice) {
    if (!StillStands(notice.pair)) return;
    Collider& a = *notice.pair.first;
    Collider& b = *notice.pair.second;
    const bool isEnter = notice.kind == Notice::Kind::Enter;

    if (a.IsTrigger() || b.IsTrigger()) {
        const auto hook = isEnter ? ContactHooks::TriggerEnter : ContactHooks::TriggerExit;
        Tell(a, [&](Component& to) { hook(to, b); });
        Tell(b, [&](Component& to) { hook(to, a); });
    } else if (isEnter) {
        const ShapeGap& gap = notice.gap;
        const Collision forFirst{b, gap.point, gap.normal, notice.firstOvershoot};
        const Collision forSecond{a, gap.point, -gap.normal, notice.secondOvershoot};
        Tell(a, [&](Component& to) { ContactHooks::CollisionEnter(to, forFirst); });
        Tell(b, [&](Component& to) { ContactHooks::CollisionEnter(to, forSecond); });
    }
}

} // namespace engine
