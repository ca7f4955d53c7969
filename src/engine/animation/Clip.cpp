/*
 * Reads clips from XML and works out the value of a track at a given time. Clip::Read checks the
 * length first, because ReadTrack divides by it, then gathers tracks and events from the children.
 * Values of all properties are packed into one TrackValue, so Track::At can blend them without
 * knowing the property. ReadTrack leaves at least one key in a track, and its keys in order of
 * time; Track::At relies on both.
 */
#include "engine/animation/Clip.h"

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// In the order of Property, because Clip::Read casts the index of a name found here to that enum.
constexpr std::string_view kTrackElements[] = {"Move", "Turn", "Scale", "Active", "Alpha", "Tint"};

template <class T>
T Parsed(std::string_view text, Loader& loader, T value = {}) {
    ParseValue(value, Trim(text), loader);
    return value;
}

// Active and Alpha use just the first number, from which Rig reads them back. For vectors, z
// starts as missingZ: 1 for a Scale key, 0 for Move and Turn, and 0 for a wave, which is added to
// the keys.
TrackValue ParseTrackValue(Property property, std::string_view text, Loader& loader, float missingZ) {
    if (property == Property::Tint) return Parsed<Color>(text, loader);
    if (property == Property::Active) return {Parsed<bool>(text, loader) ? 1.0f : 0.0f, 0, 0, 0};
    if (property == Property::Alpha) return {Parsed<float>(text, loader), 0, 0, 0};
    const Vec3 vector = Parsed(text, loader, Vec3{0, 0, missingZ});
    return {vector.x, vector.y, vector.z, 0};
}

/// "time: value", and perhaps the name of an ease after that.
Track::Key ParseKey(Property property, std::string_view text, Ease ease, Loader& loader) {
    const auto halves = Split(text, ':');
    if (halves.size() != 2) loader.Fail(fmt::format("\"{}\" is no key; write \"time: value\"", text));
    std::string_view value = Trim(halves[1]);
    const size_t space = value.rfind(' ');
    // A last word that begins with a letter is the ease: "0.5: 1 2 Step" gives the value "1 2" and
    // Step. A lone word such as "true" has no space before it and stays the value.
    if (space != value.npos && std::isalpha(static_cast<unsigned char>(value[space + 1]))) {
        ease = Parsed<Ease>(value.substr(space + 1), loader);
        value = value.substr(0, space);
    }
    return {Parsed<float>(halves[0], loader), ParseTrackValue(property, value, loader, Neutral(property).b), ease};
}

Track ReadTrack(const Element& element, Property property, float length) {
    element.AllowOnly({"bone", "keys", "hold", "ease", "wave", "cycles", "phase"});
    Loader loader;
    loader.At(element.source, element.name);
    Track track{.property = property};
    // Active steps whatever the attribute says, though a key may still name its own ease.
    const Ease ease = property == Property::Active ? Ease::Step : element.Get("ease", Ease::InOut);
    // This key at time 0 goes before the listed ones, and so takes part in the check of their
    // order.
    if (element.Has("hold"))
        track.keys.push_back({0, ParseTrackValue(property, element.Text("hold"), loader, Neutral(property).b), ease});
    for (const std::string_view key : SplitWords(element.Text("keys"), ","))
        track.keys.push_back(ParseKey(property, key, ease, loader));
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) loader.Fail("the keys must be in order of time");

    if (element.Has("wave")) {
        track.wave = ParseTrackValue(property, element.Text("wave"), loader, 0);
        // Cycles are counted over the clip's length: 2 cycles in 4 seconds give pi radians a
        // second. The phase is a share of a cycle, so 0.25 is a quarter turn.
        track.frequency = 2 * Math::kPi * element.Get("cycles", 1.0f) / length;
        track.phase = 2 * Math::kPi * element.Get("phase", 0.0f);
    } else if (track.keys.empty()) {
        loader.Fail("needs keys, hold or wave");
    }
    // A wave by itself swings around the neutral value.
    if (track.keys.empty()) track.keys.push_back({0, Neutral(property), ease});
    return track;
}

} // namespace

// Finds the first key later than the given time and blends towards it with that key's ease. Before
// the first key and after the last, the nearest value holds. Where two keys share a time, the
// later one in the list wins, and the division below cannot be by zero.
TrackValue Track::At(float seconds) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= seconds) ++next;
    const Key& from = keys[next > 0 ? next - 1 : 0];
    TrackValue value = from.value;
    if (next > 0 && next < keys.size()) {
        const Key& to = keys[next];
        value = value + (to.value - value) * Eased(to.ease, (seconds - from.time) / (to.time - from.time));
    }
    return frequency == 0 ? value : value + wave * std::sin(phase + frequency * seconds);
}

REGISTER_ASSET(Clip, "Clip");

std::unique_ptr<Clip> Clip::Load(const ResourceFile& file) {
    file.Xml().AllowOnly({"length", "loop"});
    auto clip = std::make_unique<Clip>();
    clip->Read(file.Xml());
    return clip;
}

// Adds to what the clip already holds, which lets a state build on a shared clip. Checking the
// element's attributes is left to the caller.
void Clip::Read(const Element& element, std::string_view skipped) {
    length = element.Get("length", length);
    loop = element.Get("loop", loop);
    if (length <= 0) element.Fail("the length must be above 0");

    for (const Element& child : element.children) {
        if (const auto* kind = std::ranges::find(kTrackElements, child.name); kind != std::end(kTrackElements)) {
            Track track = ReadTrack(child, static_cast<Property>(kind - kTrackElements), length);
            // The element is parsed once and its track copied for each bone named. Without a bone
            // it gets ".", which Rig takes as the root.
            for (const std::string_view bone : SplitWords(child.Has("bone") ? child.Text("bone") : ".")) {
                track.bone = bone;
                tracks.push_back(track);
            }
        } else if (child.name == "Event") {
            child.AllowOnly({"at", "call", "with"});
            // Without a time, the event fires at the clip's end.
            events.push_back(
                {child.Get("at", length), child.Require<std::string>("call"), std::string(child.Text("with"))});
            if (events.back().time < 0 || events.back().time > length)
                child.Fail("the event lies outside the clip, and would never fire");
        } else if (child.name != skipped) {
            child.Fail(fmt::format("<{}> is not Event or one of: {}", child.name, fmt::join(kTrackElements, ", ")));
        }
    }
    // Stable, so events at the same time keep the order in which they were added.
    std::ranges::stable_sort(events, {}, &Call::time);
}

} // namespace engine
