#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// On a child of a shot that has a solid collider: makes the shot bounce off walls, or end at them.
class BulletMapHitBox final : public Component {
    COMPONENT(BulletMapHitBox, Component);

protected:
    void OnWake() override { parent = Owner().GetComponentInParent<BaseBullet>(); }
    void OnDeactivated() override {
        m_ReflectCount = 0;
        lastContactPoint.reset();
    }
    void OnCollisionEnter(const Collision& contact) override;

private:
    /// Returns false if the shot has no reflection left.
    bool Reflect(const Collision& contact);

    Ref<BaseBullet> parent;
    int m_ReflectCount = 0;
    /// Its point and normal.
    std::optional<std::pair<Vec3, Vec3>> lastContactPoint;
};

REGISTER(BulletMapHitBox);

void BulletMapHitBox::OnCollisionEnter(const Collision& contact) {
    if (!parent) {
        Log::Info("not found parent");
        return;
    }
    if (!contact.other.HasTag(Tags::map_object)) return;
    // It only grazes this wall or is leaving it: it was fired along it, or has just bounced off its neighbour.
    constexpr float kGrazing = -0.02f;
    const Vec3 heading = parent->Direction().WithY(0).Normalized();
    if (heading != Vec3::Zero && Vec3::Dot(heading, contact.normal) > kGrazing) return;
    const std::pair touched(contact.point, contact.normal);
    if (std::exchange(lastContactPoint, touched) == touched) return;

    parent->OnHitObjectEffect(contact.point);
    if (!Reflect(contact)) parent->Destroy();
}

bool BulletMapHitBox::Reflect(const Collision& contact) {
    if (m_ReflectCount >= parent->reflectCount) return false;
    parent->SetPosition(parent->Position() - contact.overshoot);
    Physics::SkipSweep(parent->Owner());
    const Vec3 turned = Vec3::Reflect(parent->Direction().WithY(0), contact.normal.WithY(0));
    parent->OnReflect(turned.Normalized(), ++m_ReflectCount);
    return true;
}

} // namespace game
