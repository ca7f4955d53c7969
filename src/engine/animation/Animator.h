#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Rig;

/// Plays a controller's clips on the named objects below it, and sends their events to its own object as actions.
/// It starts afresh, parameters too, whenever its object is activated. A parameter that the controller lacks is ignored
/// and reads as zero, so that one piece of code can drive many models.
class Animator final : public Component {
    COMPONENT(Animator, Component);

public:
    Animator();
    ~Animator() override;

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh with another.
    void SetController(Asset<AnimatorController> newController);
    /// Looks the bones up again, for after a model has been attached.
    void Rebind() { m_rigOutdated = true; }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return Math::ToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Enters a state now, restarting it if it is the current one, and blends to it over `seconds`. Returns false, and
    /// changes nothing, if there is no such state.
    bool CrossFade(std::string_view state, float seconds, size_t layer = 0);
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// Empty without a controller.
    std::string_view StateName(size_t layer = 0) const;
    /// In lengths of the clip since the state began. It runs on past 1, also for a clip that does not loop.
    float NormalizedTime(size_t layer = 0) const;
    /// Of the current clip, in seconds.
    float StateLength(size_t layer = 0) const;
    void SetLayerWeight(size_t layer, float weight);

    /// Negative plays backward.
    float speed = 1;

protected:
    void OnLoaded(Loader& loader) override { Reset(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Running;

    /// Where one layer stands.
    struct Cursor {
        const AnimatorController::State* state = nullptr;
        /// In seconds of the clip, counted over all its rounds.
        double time = 0;
        /// It has not advanced yet, so an event at its very start is still due.
        bool fresh = true;
        float weight = 1;
    };

    void Reset();
    void Enter(size_t layer, size_t state, float fade);
    void Advance();
    void TakeTransition(size_t layer);
    void AdvanceLayer(size_t layer, float seconds);
    void Pose();

    Asset<AnimatorController> controller;
    /// Plays on while the game is paused.
    bool unscaled = false;

    std::vector<float> m_values;
    std::vector<Cursor> m_cursors;
    /// Counts the states entered, by which a pass notices that an event has moved on from under it.
    uint32_t m_entries = 0;

    std::unique_ptr<Rig> m_rig;
    bool m_rigOutdated = true;
    /// The pose being built, and the one that a fade starts from.
    std::vector<TrackValue> m_pose, m_fadeFrom;
    float m_fadeSeconds = 0, m_fadeLeft = 0;
    RosterSeat m_seat;
};

} // namespace engine
