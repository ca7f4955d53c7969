/*
 * Keeps a single mark object, made at the first `Show` and reused until `Destroy`.
 */
#include "units/projectiles/monsters/LandingMark.h"

#include "engine/render/Renderer.h"

namespace game {

void LandingMark::Show(const Template<>& prefab, Vec3 point, float scale) {
    // Without a prefab no mark is made, and the other methods then do nothing.
    if (!prefab) return;
    if (!m_object) m_object = prefab.Instantiate(point);
    m_object->SetLocalScale(Vec3::One * scale);
    m_object->SetPosition(point);
    m_object->SetActive(true);
    SetProgress(0);
}

void LandingMark::SetProgress(float share) const {
    const Ref<Renderer> renderer = m_object ? m_object->GetComponent<Renderer>() : nullptr;
    // A flight's last step can overshoot, so a share of 1.03 is shown as 1.
    if (renderer) renderer->SetFloat("_Duration", Math::Clamp01(share));
}

void LandingMark::Hide() const {
    if (m_object) m_object->SetActive(false);
}

void LandingMark::Destroy() const {
    if (m_object) m_object->Destroy();
}

} // namespace game
