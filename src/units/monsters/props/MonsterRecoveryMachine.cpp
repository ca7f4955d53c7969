/*
 * Runs the end of a breakable prop and readies it for another life. OnDeath drops the crystals,
 * while the colour coroutine notes the lamps' colours, blackens them, waits and deactivates the
 * object. The noted colours are put back when InitData runs again.
 */
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "stage/effects/EffectManager.h"
#include "units/Loot.h"
#include "units/monsters/MonsterBase.h"

namespace game {

/// Does nothing, and leaves two heal crystals when it is broken. It goes dark, and then vanishes in a puff.
class MonsterRecoveryMachine final : public MonsterBase {
    COMPONENT(MonsterRecoveryMachine, MonsterBase);

public:
    void InitData() override {
        Super::InitData();
        // Empty before the first death, so a new machine keeps its own colours.
        for (const auto& [name, color] : m_litLamps) SetRenderersColor(name, color);
    }

protected:
    void OnDeath() override {
        Super::OnDeath();
        Loot::Get().DropHealCristal(Position(), kCrystals, Loot::kHealCrystalOffset, true, 0);
    }
    Task coColorDeath() override;

private:
    static constexpr int kCrystals = 2;
    static constexpr std::array<std::string_view, 2> kLamps{"Color_9C2F3D1", "Color_4C7039D5"};

    /// For its next life.
    std::map<std::string_view, Color> m_litLamps;
};

REGISTER(MonsterRecoveryMachine);

Task MonsterRecoveryMachine::coColorDeath() {
    for (const std::string_view lamp : kLamps) {
        // Read before the lamp is blackened. On later deaths emplace keeps the first colour noted.
        if (!renderers.empty()) m_litLamps.emplace(lamp, renderers.front()->GetColor(lamp));
        SetRenderersColor(lamp, Color::Black);
    }
    if (effectAssets) EffectManager::Play(effectAssets->death.prefab, Position());
    co_await Wait::Seconds(dissolveWaitTime);
    if (effectAssets) EffectManager::Play(effectAssets->death_diss.prefab, Position());
    SetActive(false);
}

} // namespace game
