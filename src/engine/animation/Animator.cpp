/*
 * Advances every active animator once per animation step and shows the resulting pose on its rig.
 * For each layer, Advance first takes a due transition, then moves the clip's time and sends the
 * events it passed; after all layers, Pose stacks them on the rest pose and blends in a running
 * fade. Events run other code in the middle of this, which may enter a state, reset or deactivate
 * the animator, so the passes check for that before they go on. Values, cursors and channels are
 * indexed as in the controller, so Reset must follow any change of controller.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Rig.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Frame steps are floats, so their sum can fall just short of a time that it should meet.
constexpr double kRounding = 1e-6;

// Flooring also wraps negative times: -0.5 in a looping clip of 2 seconds gives 1.5.
float TimeInClip(const Clip& clip, double time) {
    return static_cast<float>(clip.loop ? time - std::floor(time / clip.length) * clip.length
                                        : Math::Clamp<double>(time, 0, clip.length));
}

// Properties up to Scale add the layer's distance from neutral to what lies under it. The others
// move toward the layer's value: 0.2 under 1 at weight 0.5 gives 0.6.
TrackValue AddLayer(Property property, TrackValue under, TrackValue over, float weight) {
    const bool isOffset = property <= Property::Scale;
    return under + (over - (isOffset ? Neutral(property) : under)) * weight;
}

} // namespace

struct Animator::Running {
    Running() {
        Engine::Current().AddStep(Phase::Animation, [this] {
            animators.ForEach([](Animator& animator) { animator.RunHook("animation", [&] { animator.Advance(); }); });
        });
    }

    Roster<Animator> animators;
};

REGISTER(Animator, controller, speed, unscaled, Play, SetTrigger);

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::OnActivated() {
    State<Running>().animators.Add(*this, m_seat);
}

void Animator::OnDeactivated() {
    State<Running>().animators.Remove(m_seat);
    // If the object itself is still active, the state, parameters and pose stay as they are.
    if (ActiveInHierarchy()) return;
    Reset();
    // So that it is not seen in its last pose when it comes back.
    if (m_rig) m_rig->Relax();
}

void Animator::SetController(Asset<AnimatorController> newController) {
    controller = std::move(newController);
    m_rigOutdated = true;
    Reset();
}

void Animator::Reset() {
    // Counts as an entry, so that an AdvanceLayer whose event led here returns before it touches
    // its cursor again.
    ++m_entries;
    m_fadeLeft = 0;
    m_values.clear();
    m_cursors.clear();
    if (!controller.Get()) return;
    for (const auto& parameter : controller->parameters) m_values.push_back(parameter.initial);
    // A layer starts in its first state.
    for (const auto& layer : controller->layers)
        m_cursors.push_back({.state = layer.states.data(), .weight = layer.weight});
}

void Animator::SetFloat(std::string_view name, float value) {
    // Without a controller m_values is empty, so the loop never reaches into it.
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (controller->parameters[i].name == name) m_values[i] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (controller->parameters[i].name == name) return m_values[i];
    }
    return 0;
}

bool Animator::CrossFade(std::string_view state, float seconds, size_t layer) {
    if (layer >= m_cursors.size()) return false;
    const auto& states = controller->layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
    if (found != states.end()) Enter(layer, found - states.begin(), seconds);
    return found != states.end();
}

std::string_view Animator::StateName(size_t layer) const {
    return layer < m_cursors.size() ? m_cursors[layer].state->name : std::string_view();
}

float Animator::StateLength(size_t layer) const {
    return layer < m_cursors.size() ? m_cursors[layer].state->clip.length : 0;
}

float Animator::NormalizedTime(size_t layer) const {
    // The rounding lets a time of 0.9999999 in a clip of 1 second count as a full length.
    return layer < m_cursors.size() ? static_cast<float>((m_cursors[layer].time + kRounding) / StateLength(layer)) : 0;
}

void Animator::SetLayerWeight(size_t layer, float weight) {
    if (layer < m_cursors.size()) m_cursors[layer].weight = Math::Clamp01(weight);
}

void Animator::Enter(size_t layer, size_t state, float fade) {
    ++m_entries;
    // Time returns to 0 and the start events are due again, but a weight set by SetLayerWeight
    // survives.
    m_cursors[layer] = {.state = &controller->layers[layer].states[state], .weight = m_cursors[layer].weight};
    // Fading from the pose as it is shown, and not from the old clip, lets a fade be interrupted without a jump.
    m_fadeSeconds = m_fadeLeft = m_rig && !m_rigOutdated ? fade : 0;
    // There is one fade for the whole pose, so entering a state on any layer replaces the fade
    // under way.
    if (m_fadeLeft > 0) m_fadeFrom = m_rig->Shown();
}

void Animator::Advance() {
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Both conditions are tested anew for each layer, because an event may have emptied the
    // cursors or stopped the animator.
    for (size_t layer = 0; layer < m_cursors.size() && IsRunning(); ++layer) {
        TakeTransition(layer);
        AdvanceLayer(layer, seconds * speed);
    }
    // The fade ignores speed, so it also ends while the clips stand still or play backward.
    m_fadeLeft -= seconds;
    if (IsRunning() && !m_cursors.empty()) Pose();
}

void Animator::TakeTransition(size_t layer) {
    const auto holds = [this](const AnimatorController::Test& test) {
        return Holds(m_values[test.parameter], test.compare, test.value);
    };
    // The first transition that fits wins, and a layer takes at most one per step. With after at
    // 0.9, a clip of 2 seconds may leave from 1.8 seconds on.
    for (const auto& transition : m_cursors[layer].state->transitions) {
        if ((transition.after && NormalizedTime(layer) < *transition.after) ||
            !std::ranges::all_of(transition.tests, holds))
            continue;
        // Triggers are used up only once all tests hold. Values are shared, so a later layer no
        // longer sees a trigger taken here.
        for (const auto& test : transition.tests) {
            if (controller->parameters[test.parameter].isTrigger) m_values[test.parameter] = 0;
        }
        return Enter(layer, transition.to, transition.fade);
    }
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
    Cursor& cursor = m_cursors[layer];
    const Clip& clip = cursor.state->clip;
    seconds *= cursor.state->speed * (cursor.state->speedBy ? m_values[*cursor.state->speedBy] : 1);
    // Returning before fresh is cleared keeps an event at the very start due until time moves.
    if (seconds == 0) return;

    const bool fresh = std::exchange(cursor.fresh, false);
    // Played backward, a clip that does not loop starts from its end.
    if (seconds < 0 && !clip.loop && (fresh || cursor.time > clip.length)) cursor.time = clip.length;
    // The time is not wrapped, so it tells the round as well as the place in the clip.
    const double from = cursor.time, to = cursor.time += seconds;
    if (clip.events.empty()) return;

    const int way = seconds > 0 ? 1 : -1;
    const auto roundOf = [&](double time) { return clip.loop ? Math::FloorToInt(time / clip.length) : 0; };
    const auto reached = [&](double by, double time) { return (by - time) * way >= -kRounding; };
    const uint32_t entries = m_entries;
    // One round more at each end, for events that lie on a seam.
    for (int round = roundOf(from) - way * clip.loop; (roundOf(to) + way * clip.loop - round) * way >= 0;
         round += way) {
        for (size_t i = 0; i < clip.events.size(); ++i) {
            // Backward play sends the events of a round from last to first.
            const Clip::Call& event = clip.events[way > 0 ? i : clip.events.size() - 1 - i];
            const double time = static_cast<double>(round) * clip.length + event.time;
            const bool atStart = fresh && round == 0 && time == from;
            // An event is due if this step reached it and the one before did not. From 0.9 to 1.1
            // in a looping clip of 1 second, events at 0.95 and 0.05 are sent, the latter in round
            // 1 at 1.05, but one at 0.5 is not.
            if (!reached(to, time) || (reached(from, time) && !atStart)) continue;
            Owner().Send(event.action, event.argument);
            if (m_entries != entries) return;
        }
    }
}

void Animator::Pose() {
    if (std::exchange(m_rigOutdated, false)) {
        if (m_rig) m_rig->Relax();
        m_rig = std::make_unique<Rig>(Owner(), controller->channels);
        // m_fadeFrom holds what the old rig showed, so a fade ends with it.
        m_fadeLeft = 0;
    }

    // Starting from rest each time keeps offsets from adding up over frames.
    m_pose = m_rig->Rest();
    for (const Cursor& cursor : m_cursors) {
        const Clip& clip = cursor.state->clip;
        const float time = TimeInClip(clip, cursor.time);
        for (size_t i = 0; i < clip.tracks.size() && cursor.weight > 0; ++i) {
            // The state's channels lead from a track of its clip to its place in the pose.
            TrackValue& value = m_pose[cursor.state->channels[i]];
            value = AddLayer(clip.tracks[i].property, value, clip.tracks[i].At(time), cursor.weight);
        }
    }
    // The old pose's share shrinks to nothing: with 0.1 of 0.4 seconds left it is a quarter.
    // Active is left out and switches at once.
    for (size_t i = 0; i < m_pose.size() && m_fadeLeft > 0; ++i) {
        if (controller->channels[i].property != Property::Active)
            m_pose[i] = Color::Lerp(m_pose[i], m_fadeFrom[i], m_fadeLeft / m_fadeSeconds);
    }
    m_rig->Show(m_pose);
}

} // namespace engine
