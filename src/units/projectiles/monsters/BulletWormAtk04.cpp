#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "units/projectiles/monsters/BulletBlocker.h"

namespace game {

/// A blocking rock that rolls in from the side or, if it is tilted, falls from above. Its mark blinks twice and fades.
class BulletWormAtk04 final : public BulletBlocker {
    COMPONENT(BulletWormAtk04, BulletBlocker);

protected:
    void ReActive() override {
        constexpr float kLeastTilt = 1e-4f;
        Super::ReActive();
        const bool isTilted = std::abs(Rotation().x) > kLeastTilt;
        tsmWorm->SetLocalPosition(Vec3::Forward * (isTilted ? kFallingOffset : kRollingOffset));
        listSpriteRender.at(0)->SetActive(!isTilted);
        listSpriteRender.at(1)->SetActive(isTilted);
        color = colorIndicator;
        fValue = 1;
        nCount = 0;
        TintMarks();
    }

    void UpdateMove() override {
        Super::UpdateMove();
        if (color.a <= 0 && nCount < kBlinks) fValue = 1;
        if (color.a >= kBrightest && fValue > 0) {
            fValue = -1;
            ++nCount;
        }
        color.a = std::max(0.0f, color.a + Time::Delta() * fValue * kFadePerSecond);
        TintMarks();
    }

private:
    static constexpr float kFallingOffset = 25, kRollingOffset = 47;
    static constexpr int kBlinks = 2;
    static constexpr float kBrightest = 0.5f, kFadePerSecond = 1.7f;

    void TintMarks() const {
        for (const Ref<Renderer>& mark : listSpriteRender) mark->SetTint(color);
    }

    /// The mark of a rolling rock, and that of a falling one.
    std::vector<Ref<Renderer>> listSpriteRender;
    Ref<Object> tsmWorm;
    Color colorIndicator;

    Color color;
    /// 1 while the mark brightens, -1 while it fades.
    float fValue = 1;
    int nCount = 0;
};

REGISTER(BulletWormAtk04, listSpriteRender, tsmWorm, colorIndicator);

} // namespace game
