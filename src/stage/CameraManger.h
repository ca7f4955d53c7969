#pragma once

#include "app/Prelude.h"
#include "engine/camera/CameraRig.h"

namespace engine {
class ImpulseSource;
}

namespace game {

/// The way to the battle's camera.
class CameraManger final : public Component {
    COMPONENT(CameraManger, Component);

public:
    /// The one that woke last. Empty outside a battle.
    static Ref<CameraManger> Instance();
    /// Does nothing outside a battle.
    static void Shake(float force);
    /// Fires on every frame of the camera settling into a zone, before it moves.
    static Event<>& Settling();

    CameraRig& BattleCamera() const { return *battleCamera; }
    Ref<ImpulseSource> Impulse();
    void SetBattleCameraDistance(float distance) { battleCamera->SetDistance(distance); }

    /// Keeps the point looked at inside a zone's `camBox`, or lets it roam without one. The camera starts ahead of
    /// `spawnPoint`, and settles within a second. Below the box, it goes as far as it must to show what it follows
    /// above the stick at rest.
    void EnterZone(Ref<Object> camBox, Vec3 spawnPoint);
    /// Half the height of the view on a screen of 9:16.
    void SetViewSize(float size);
    /// Moves in on `hero` until the view is `share` of its size, over `seconds`, and stays on it, so that the hero
    /// keeps its place on the screen as it grows. For the end of a won run: the camera no longer follows as before.
    void CloseIn(Ref<Object> hero, float share, float seconds);

protected:
    void OnWake() override;
    void OnAfterFrame() override;

private:
    /// How far down the camera may go, at least, to show what it follows above the stick at rest: where it shows it
    /// just so. None without a stick.
    std::optional<float> LowestForStick() const;
    Task coSettle();
    Task coCloseIn(Ref<Object> hero, float share, float seconds);

    Ref<CameraRig> battleCamera;
    Ref<CameraConfiner> confiner;
    OptionalRef<ImpulseSource> m_impulse;

    Task m_settling;
    /// The zone's box, as its `camBox` has it.
    Vec3 m_boxCenter, m_boxSize;
};

} // namespace game
