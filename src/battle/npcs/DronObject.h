#pragma once

#include <array>

#include "battle/npcs/MapNPC.h"

namespace engine {
class Animator;
class Renderer;
} // namespace engine

namespace game {

/// The supply drone: it brings a zone's box, or lies dark through a fight and heals the player after it. The zone
/// moves it.
class DronObject final : public MapNPC {
    COMPONENT(DronObject, MapNPC);

public:
    static constexpr std::string_view kTemplate = "Prefabs/NPC/dron01@default Variant";
    /// The names in its model's palette that go dark.
    static constexpr std::string_view MASK_COLOR = "Color_9C2F3D1", MASK_LINE_COLOR = "Color_4C7039D5",
                                      CRYSTAL_MASK_COLOR = "Color_5A37FA3D";

    using MapNPC::Show;
    /// At a place in the world, with a local rotation, and lit.
    void Show(Vec3 position, Quat rotation);
    void Hide() { Show(false); }
    void ShowBox(bool isShow) { goBox->SetActive(isShow); }

    void EnableColor();
    void DisableColor();
    void AnimatorMove();
    void AnimatorIdle();
    void AnimatorStop();

    /// Lies dark and still.
    void ReadyBattleHeal();
    /// Comes back to life, and drops three heal crystals.
    void ExitBattleHeal();

    Template<Object> templateRewardEff_Gold, templateRewardEff_White;

protected:
    void OnWake() override;

private:
    static constexpr std::array kLights = {MASK_COLOR, MASK_LINE_COLOR, CRYSTAL_MASK_COLOR};

    Task coHeal();

    Ref<Renderer> mainRenderer;
    Ref<Animator> m_anim;
    Ref<Object> goBox;
    std::array<Color, kLights.size()> m_litColors;
};

} // namespace game
