#pragma once

#include "app/Prelude.h"

namespace engine {
class Group;
class Image;
class Slider;
class Sprite;
} // namespace engine

namespace game {

class MonsterBase;

/// The health bar over an ordinary monster, with its newest ailment. It frees itself when the monster is gone.
class UIMonsterHp final : public Component {
    COMPONENT(UIMonsterHp, Component);

public:
    void Show(Ref<Object> anchor, Ref<MonsterBase> unit);
    bool Follows(Ref<MonsterBase> unit) const;

protected:
    void OnAfterFrame() override;

private:
    void UpdateHp();
    void UpdateAlpha();
    void UpdateCondition();

    Ref<Slider> slider, slider_Back;
    Ref<Group> canvasGroup;
    Ref<Image> img_Condition;
    /// By `MonsterDebuff::eSTATUS`, from its first ailment on.
    std::vector<Asset<Sprite>> debuffIconList;

    Ref<Object> follow;
    Ref<MonsterBase> target;
    int m_currHp = 0;
    /// The share from which the trailing bar slides, and how far it has slid, up to 1.
    float m_prevValue = 1, m_elapsedHp = 1;
};

} // namespace game
