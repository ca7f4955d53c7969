#pragma once

#include "app/popups/UIPopupBase.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

/// Back in the lobby, the coins of the run burst out and fly to the top bar. It lets taps through, and hides by itself.
class UIPopupLobbyBattleReward final : public UIPopupBase {
    COMPONENT(UIPopupLobbyBattleReward, UIPopupBase);

protected:
    void OnActivated() override;
    void OnCloseFX() override {}

private:
    struct BezierData {
        Vec2 p0, p1, p2, p3;

        Vec2 GetPointAtTime(float t) const;
    };

    Task coFly(Ref<Image> coin, BezierData path);
    Task coClose();

    /// The coins are its children. It and the target have the same parent and anchor.
    Ref<Object> itemList, targetPosition;
    Curve speedCurve = Curve::Linear(0, 1);
    float speed = 1;
    float hideTime = 2;
};

} // namespace game
