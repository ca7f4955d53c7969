#pragma once

#include <optional>

#include "engine/animation/Clip.h"
#include "engine/content/Comparison.h"

namespace engine {

/// The states that an `Animator` moves between, and the parameters that move it. Shared by all who use its file.
struct AnimatorController {
    ASSET(AnimatorController);

    /// All kinds are held as numbers.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Test {
        size_t parameter;
        Compare compare;
        float value;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Test> tests;
        /// The normalised time that the state must have reached.
        std::optional<float> after;
        float fade = 0;
    };

    struct State {
        std::string name;
        Clip clip;
        /// For each of the clip's tracks, its index among the `channels`.
        std::vector<size_t> channels;
        float speed = 1;
        /// A parameter that multiplies the speed.
        std::optional<size_t> speedBy;
        /// Those from any state come first.
        std::vector<Transition> transitions;
    };

    /// It starts in its first state. Those after the first layer add their motion to it, by their weight.
    struct Layer {
        float weight = 1;
        std::vector<State> states;
    };

    /// A property of a bone that some clip changes.
    struct Channel {
        std::string bone;
        Property property;
        bool operator==(const Channel&) const = default;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Channel> channels;
};

} // namespace engine
