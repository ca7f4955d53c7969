/*
 * Hands out effects from pools keyed by template name. The Play overloads all end in the longest
 * one, which checks for overlap, takes an effect from GetItem, places it and starts it. An effect
 * returns to its pool simply by going inactive, and GarbageCollection destroys those whose last
 * play is too long ago. Lightning lines have a separate queue of renderers, reused in the same
 * way.
 */
#include "stage/effects/EffectManager.h"

#include "engine/content/Register.h"
#include "engine/render/LineRenderer.h"
#include "stage/MainPlayer.h"

namespace game {
namespace {

constexpr float kOverlapDistance = 7;
constexpr double kIdleSeconds = 1200;
constexpr float kLightningSeconds = 1;
constexpr Vec3 lightingEfOffset{0, 7, 0};

bool IsNear(Vec3 a, Vec3 b) {
    // Compares squares to spare a root: 6 apart gives 36 < 49 and is near, while exactly 7 is not.
    return (a - b).SqrLength() < kOverlapDistance * kOverlapDistance;
}

} // namespace

REGISTER(EffectManager);

Ref<EffectBase> EffectManager::Play(const Template<>& go, Vec3 pos, bool isOverlap) {
    return Play(go, {}, pos, {}, false, true, isOverlap);
}

Ref<EffectBase> EffectManager::Play(const std::string& path, Vec3 pos, bool isOverlap) {
    return Play(Template<>(path), pos, isOverlap);
}

Ref<EffectBase> EffectManager::Play(const Template<>& go, Ref<Object> parent, bool follow, bool isOverlap) {
    if (!parent || follow) return Play(go, parent, {}, {}, follow, false, isOverlap);
    return Play(go, parent, parent->Position(), parent->Rotation(), false, false, isOverlap);
}

Ref<EffectBase> EffectManager::Play(const Template<>& go, Ref<Object> parent, Vec3 pos, Quat rot, bool follow,
                                    bool bWorld, bool isOverlap) {
    if (!go) return {};
    EffectManager& manager = Instance();
    // The check comes before GetItem, so a refused effect neither takes from the pool nor adds to
    // it.
    if (!isOverlap && !manager.IsCanPlay(parent ? parent->Position() + pos : pos, go)) return {};
    const Ref<EffectBase> effect = manager.GetItem(go);
    if (!effect) return {};

    // It starts when it is in place, not as it leaves an inactive parent.
    Object& object = effect->Owner();
    object.SetActive(false);
    effect->isFollow = parent && follow;
    // An effect that does not follow is held by the manager, so it does not move with the parent.
    // This also takes a reused effect off the parent it followed last time.
    const Ref<Object> holder = effect->isFollow ? parent : &manager.Owner();
    if (object.Parent() != holder) object.SetParent(holder, false);
    if (bWorld) {
        object.SetPosition(pos);
        object.SetRotation(rot);
    } else {
        object.SetLocalPosition(pos);
        object.SetLocalRotation(rot);
    }
    effect->Play();
    return effect;
}

bool EffectManager::IsCanPlay(Vec3 pos, const Template<>& go) const {
    if (const Ref<Object> player = MainPlayer(); player && IsNear(pos, player->Position())) return true;
    const auto pool = hashEffect.find(go.Name());
    // Distance is measured to where the copy was last played, not to where it may have moved
    // since.
    return pool == hashEffect.end() || std::ranges::none_of(pool->second, [&](const Ref<EffectBase>& effect) {
               return effect && effect->IsAlive() && IsNear(pos, effect->vPos);
           });
}

// Gives the first inactive effect of the pool, or a new one when all are busy, so a pool grows to
// the most that were needed at once. Entries whose object is gone are passed over, and swept out
// when a new one is added.
Ref<EffectBase> EffectManager::GetItem(const Template<>& go) {
    auto pool = hashEffect.find(go.Name());
    if (pool == hashEffect.end()) pool = hashEffect.try_emplace(std::string(go.Name())).first;
    for (const Ref<EffectBase>& effect : pool->second) {
        if (effect && !effect->IsAlive()) return effect;
    }

    const Ref<Object> object = go.Instantiate(&Owner());
    if (!object) return {};
    Ref<EffectBase> effect = object->GetComponent<EffectBase>();
    if (!effect) effect = object->AddComponent<EffectBase>();
    effect->uniqueName = go.Name();
    std::erase(pool->second, nullptr);
    return pool->second.emplace_back(effect);
}

void EffectManager::GC() {
    Instance().GarbageCollection(kIdleSeconds);
}

void EffectManager::GarbageCollection(double t) {
    for (auto& [name, pool] : hashEffect) {
        std::erase_if(pool, [&](const Ref<EffectBase>& effect) {
            // Kept only if played within the last `t` seconds: at 5000 with `t` 1200, a last play
            // at 3800 or earlier is dropped. Empty entries go too.
            if (effect && effect->lastActiveTime > Time::Real() - t) return false;
            if (effect) effect->Owner().Destroy();
            return true;
        });
    }
}

void EffectManager::PlayLighting(const Template<>& line, Ref<Component> p1, Ref<Component> p2) {
    if (line) Instance().StartTask(Instance().coPlayLightLine(line, p1, p2));
}

// The template is taken by value because the task outlives the call that started it.
Task EffectManager::coPlayLightLine(Template<> line, Ref<Component> p1, Ref<Component> p2) {
    const auto free = std::ranges::find_if(m_lightingQueue, [](const auto& held) { return !held->ActiveSelf(); });
    const Ref<LineRenderer> renderer =
        free != m_lightingQueue.end()
            ? *free
            : m_lightingQueue.emplace_back(line.Instantiate(&Owner())->GetComponent<LineRenderer>());
    renderer->SetActive(true);
    // Ends early if either unit goes away, and the renderer is still switched off below, which
    // frees it for the next line.
    for (float t = 0; p1 && p2 && t < kLightningSeconds; t += Time::Delta()) {
        renderer->SetPoints({p1->Position() + lightingEfOffset, p2->Position() + lightingEfOffset});
        co_await Wait::Frame();
    }
    renderer->SetActive(false);
}

} // namespace game
