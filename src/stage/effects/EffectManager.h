#pragma once

#include <map>

#include "app/Singleton.h"
#include "stage/effects/EffectBase.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Plays every effect of the battle, from a pool for each template. Unless `isOverlap`, it refuses to pile an effect
/// onto a copy of itself away from the player. A refused or empty template gives an empty result.
class EffectManager final : public Singleton<EffectManager> {
    COMPONENT(EffectManager, Singleton<EffectManager>);

public:
    /// Upright at a point in the world.
    static Ref<EffectBase> Play(const Template<>& go, Vec3 pos, bool isOverlap = false);
    static Ref<EffectBase> Play(const std::string& path, Vec3 pos, bool isOverlap = false);
    /// Where `parent` is, and with `follow` attached to it.
    static Ref<EffectBase> Play(const Template<>& go, Ref<Object> parent, bool follow, bool isOverlap = false);
    /// With `follow` attached to `parent`. `pos` and `rot` are local unless `bWorld`.
    static Ref<EffectBase> Play(const Template<>& go, Ref<Object> parent, Vec3 pos, Quat rot, bool follow, bool bWorld,
                                bool isOverlap = false);

    /// Draws a line between two units for a second.
    static void PlayLighting(const Template<>& line, Ref<Component> p1, Ref<Component> p2);

    /// Destroys the effects that have not been played for twenty minutes, or for `t` real seconds.
    static void GC();
    void GarbageCollection(double t);

private:
    bool IsCanPlay(Vec3 pos, const Template<>& go) const;
    Ref<EffectBase> GetItem(const Template<>& go);
    Task coPlayLightLine(Template<> line, Ref<Component> p1, Ref<Component> p2);

    std::map<std::string, std::vector<Ref<EffectBase>>, std::less<>> hashEffect;
    std::vector<Ref<LineRenderer>> m_lightingQueue;
};

} // namespace game
