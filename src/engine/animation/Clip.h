#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Ease.h"

namespace engine {

/// What a track changes. The first three are offsets from the object's rest place, so a clip suits any model whose
/// bones have the same names.
enum class Property { Move, Turn, Scale, Active, Alpha, Tint };

/// A value of any property: up to four numbers, which blend as a colour's do.
using TrackValue = Color;

/// The value of a transform property that changes nothing.
constexpr TrackValue Neutral(Property property) {
    return property == Property::Scale ? TrackValue{1, 1, 1, 0} : Color::Clear;
}

/// One property of one named object over time: keys, a sine wave, or their sum.
struct Track {
    struct Key {
        float time;
        TrackValue value;
        Ease ease;
    };

    TrackValue At(float seconds) const;

    std::string bone;
    Property property;
    std::vector<Key> keys;
    TrackValue wave = Color::Clear;
    /// In radians, and radians a second.
    float phase = 0, frequency = 0;
};

/// A stretch of motion, with the actions that it calls on the way. docs/animation.md gives the format.
struct Clip {
    ASSET(Clip);

    struct Call {
        float time;
        std::string action;
        std::string argument;
    };

    /// Takes the element's `length` and `loop`, and adds its tracks and events. Children named `skipped` are not its.
    void Read(const Element& element, std::string_view skipped = {});

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Call> events;
};

} // namespace engine
