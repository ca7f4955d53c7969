#pragma once

#include "app/Singleton.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace game {

class PlayerBase;

/// The bar over the player: health, with a tick for each hundred or two, the shots left and the reload.
class UIPlayerHp final : public StaticUI<UIPlayerHp> {
    COMPONENT(UIPlayerHp, StaticUI<UIPlayerHp>);

public:
    /// Moves that share of the way to the player; 1 for after a jump.
    void UpdateHp(float t);

protected:
    void OnAfterFrame() override;

private:
    void ShowHealth(const PlayerBase& player);
    void ShowWeapon(const PlayerBase& player);

    Ref<Object> content;
    Ref<Slider> slider, reload;
    Ref<Label> txtHp;
    Ref<Object> trLine, bullets;
    Template<> tickLine, bulletIcon;

    std::vector<Ref<Object>> m_tickLines, listBullet;
    /// The health from which the bar glides, and how far it has, up to 1.
    float currentValue = 0, elapsedHp = 1;
    int prevHp = -1;
};

} // namespace game
