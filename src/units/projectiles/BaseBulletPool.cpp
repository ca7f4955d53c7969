// The pool of shots. Its entries die with their scene.

#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

constexpr double kIdleSeconds = 30;

using Shots = std::vector<Ref<BaseBullet>>;

struct Pool {
    std::map<std::string, Shots, std::less<>> m_queue;
};

Shots& ShotsOf(std::string_view name) {
    auto& lists = State<Pool>().m_queue;
    const auto found = lists.find(name);
    return found != lists.end() ? found->second : lists[std::string(name)];
}

// Entries whose object is gone are passed over. Any inactive one counts as free, so a shot can be
// reused as soon as it is switched off.
Ref<BaseBullet> FirstFree(const Shots& shots) {
    const auto found = std::ranges::find_if(shots, [](const auto& shot) { return shot && !shot->ActiveInHierarchy(); });
    return found == shots.end() ? nullptr : *found;
}

} // namespace

Ref<BaseBullet> BaseBullet::Get(const Template<>& prefab, Vec3 position, Quat rotation) {
    if (!prefab) return {};
    // A map leaves its lists in place when others are added, so this reference stays good even if
    // instantiating adds a list under another name.
    Shots& shots = ShotsOf(prefab.Name());
    Ref<BaseBullet> shot = FirstFree(shots);
    if (!shot) {
        shot = Template<BaseBullet>(prefab.Path()).Instantiate(position, rotation);
        if (!shot) return {};
        // Empty entries are swept out only when the list grows; plain reuse just skips them.
        std::erase(shots, nullptr);
        shots.push_back(shot);
    }
    shot->SetPosition(position);
    shot->SetRotation(rotation);
    shot->ReActive();
    return shot;
}

void BaseBullet::DestroyAll() {
    // A copy, since a shot that ends may fire others.
    Shots all;
    for (const auto& [name, shots] : State<Pool>().m_queue) all.insert(all.end(), shots.begin(), shots.end());
    for (const Ref<BaseBullet>& shot : all) {
        // Checked at each shot's turn, since the end of an earlier one may already have ended this
        // one.
        if (!shot || !shot->IsRunning()) continue;
        shot->PlayDestroyEffect();
        shot->Destroy();
    }
}

void BaseBullet::GC() {
    GarbageCollection(kIdleSeconds);
}

void BaseBullet::GarbageCollection(double t) {
    for (auto& [name, shots] : State<Pool>().m_queue) {
        std::erase_if(shots, [&](const Ref<BaseBullet>& shot) {
            // With `t` at 30 and the clock at 100, a shot last active at 70 goes and one at 71
            // stays. Empty entries go as well.
            if (shot && shot->lastActiveTime > Time::Real() - t) return false;
            if (shot) shot->Owner().Destroy();
            return true;
        });
    }
}

} // namespace game
