#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace game {

class MonsterBase;

/// The wide bar that sums the health of a floor's bosses or elites. A paler bar behind it catches up every few seconds.
class UIBossHp final : public Component {
    COMPONENT(UIBossHp, Component);

public:
    /// Empty until one has been given targets or has woken.
    static Ref<UIBossHp> BossHp();

    void SetTarget(const std::vector<Ref<MonsterBase>>& listMon);
    /// For a monster that splits. The total stays as it is, and a removed one counts as lost whole.
    void AddTarget(Ref<MonsterBase> mon);
    void RemoveTarget(Ref<MonsterBase> mon);
    void SetMaxHP(int hp) { m_nMaxHp = hp; }

    int GetHP() const;

protected:
    void OnWake() override;
    void OnActivated() override;
    void OnAfterFrame() override;

private:
    void UpdateTrail(int hp);

    Ref<Slider> slider, slider_Back;
    Ref<Label> txtHp;

    std::vector<Ref<MonsterBase>> m_listMon;
    int m_nMaxHp = 0;
    /// The full health of the monsters that were removed.
    int m_nStackHp = 0;
    /// What the two bars show, what the one behind is going to, and the seconds into its round.
    float shownHp = 0, backHp = 0;
    std::optional<float> fBackTarget;
    float elapsedHpTime = 0;
};

} // namespace game
