/*
 * Turns the XML of a controller resource into parameters, layers and channels that refer to one
 * another by index instead of by name. The order of reading carries this: parameters come first,
 * then a layer's states, then its transitions, so a name can be looked up whatever its place in
 * the file. A state's clip is read by Clip::Read, and its tracks are then matched to the channel
 * list that the states of all layers share. Load runs the Reader and finally refuses a controller
 * with an empty layer.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/Codec.h"
#include "engine/content/Inheritance.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

constexpr float kDefaultFade = 0.08f;

using Controller = AnimatorController;

// The first match wins if a name occurs twice. The element that asked is the one that reports an
// unknown name.
template <class Named>
size_t IndexOf(const std::vector<Named>& list, std::string_view name, const char* what, const Element& asking) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) asking.Fail(fmt::format("there is no {} named \"{}\"", what, name));
    return found - list.begin();
}

class Reader {
public:
    explicit Reader(Controller& controller) : m_controller(controller) {}

    // Sorts the top-level elements into parameters, layers and the rest, which form the first
    // layer. Parameters are stored during this pass, so a Go may test one that is written below
    // it.
    void Read(const std::vector<const Element*>& elements) {
        std::vector<const Element*> base, layers;
        for (const Element* element : elements) {
            if (!TryReadParameter(*element)) (element->name == "Layer" ? layers : base).push_back(element);
        }
        // The first layer is added even when nothing belongs to it; Load then finds it without
        // states.
        ReadLayer(base, 1);
        for (const Element* layer : layers) {
            layer->AllowOnly({"name", "weight"});
            ReadLayer(ChildrenOf(*layer), layer->Get("weight", 0.0f));
        }
    }

private:
    bool TryReadParameter(const Element& element) {
        const bool isNumber = element.name == "Float" || element.name == "Int";
        if (!isNumber && element.name != "Bool" && element.name != "Trigger") return false;
        element.AllowOnly({"name", "value"});
        // A Bool or Trigger becomes 0 or 1 here, so that tests compare numbers whatever the kind.
        const float initial = isNumber ? element.Get("value", 0.0f) : static_cast<float>(element.Get("value", false));
        m_controller.parameters.push_back({element.Require<std::string>("name"), initial, element.name == "Trigger"});
        return true;
    }

    void ReadLayer(const std::vector<const Element*>& elements, float weight) {
        Controller::Layer& layer = m_controller.layers.emplace_back(weight);
        std::vector<const Element*> states, fromAnywhere;
        for (const Element* element : elements) {
            if (element->name != "State" && element->name != "Go")
                element->Fail(fmt::format("<{}> is no State, Go, Layer or parameter", element->name));
            (element->name == "State" ? states : fromAnywhere).push_back(element);
        }
        // Every state must be in the layer before a transition is read, since a Go may lead to a
        // state further down.
        for (const Element* state : states) layer.states.push_back(ReadState(*state));

        // The elements and the states they gave have the same order, so one index serves for both.
        for (size_t index = 0; index < states.size(); ++index) {
            auto& transitions = layer.states[index].transitions;
            for (const Element* go : fromAnywhere) {
                // Only a trigger may restart the state it leads to; a lasting condition would do so in every frame.
                const Controller::Transition transition = ReadTransition(*go, layer);
                const auto isTrigger = [this](const Controller::Test& test) {
                    return m_controller.parameters[test.parameter].isTrigger;
                };
                // With Idle at 0 and Run at 1, a Go to Run that tests a Bool is added to Idle
                // alone; if it tests a Trigger, Run gets it too.
                if (transition.to != index || std::ranges::any_of(transition.tests, isTrigger))
                    transitions.push_back(transition);
            }
            const Element& state = *states[index];
            for (const Element& child : state.children) {
                if (child.name == "Go") transitions.push_back(ReadTransition(child, layer));
            }
            // Without tests, this waits just for the normalised time 1, the end of the clip. It
            // goes in last, behind the state's own Go elements.
            if (state.Has("next"))
                transitions.push_back({IndexOf(layer.states, state.Text("next"), "state", state), {}, 1, kDefaultFade});
        }
    }

    Controller::State ReadState(const Element& element) {
        element.AllowOnly({"name", "clip", "length", "loop", "speed", "speedBy", "next"});
        Controller::State state{.name = element.Require<std::string>("name"), .speed = element.Get("speed", 1.0f)};
        // The state takes a copy, so the tracks and events that its element adds below do not
        // reach the shared clip. The shared length and loop hold unless the element gives its own.
        if (const auto shared = element.Get("clip", Asset<Clip>())) state.clip = *shared;
        state.clip.Read(element, "Go");
        if (element.Has("speedBy"))
            state.speedBy = IndexOf(m_controller.parameters, element.Text("speedBy"), "parameter", element);

        auto& channels = m_controller.channels;
        for (const Track& track : state.clip.tracks) {
            const Controller::Channel channel{track.bone, track.property};
            // A channel that is not found gives the list's size, which is the index it has once
            // appended: with two channels known, a new one gets 2 and is then stored there.
            state.channels.push_back(std::ranges::find(channels, channel) - channels.begin());
            if (state.channels.back() == channels.size()) channels.push_back(channel);
        }
        return state;
    }

    Controller::Transition ReadTransition(const Element& element, const Controller::Layer& layer) const {
        element.AllowOnly({"to", "when", "after", "fade"});
        Controller::Transition transition{.to = IndexOf(layer.states, element.Text("to"), "state", element),
                                          .after = element.Get("after", std::optional<float>()),
                                          .fade = element.Get("fade", kDefaultFade)};
        Loader loader;
        loader.At(element.source, "when");
        for (const Comparison& written : Comparison::ParseList(element.Text("when"), loader)) {
            // The value starts as 0 and is parsed in place, after the parameter's name has been
            // resolved.
            transition.tests.push_back(
                {IndexOf(m_controller.parameters, written.left, "parameter", element), written.compare, 0});
            ParseValue(transition.tests.back().value, written.right, loader);
        }
        // With neither a test nor a time, nothing would hold the transition back.
        if (transition.tests.empty() && !transition.after) element.Fail("needs when, after or both");
        return transition;
    }

    Controller& m_controller;
};

} // namespace

REGISTER_ASSET(AnimatorController, "AnimatorController");

std::unique_ptr<AnimatorController> AnimatorController::Load(const ResourceFile& file) {
    auto controller = std::make_unique<AnimatorController>();
    Reader(*controller).Read(InheritedChildren(file.Xml()));
    for (const Layer& layer : controller->layers) {
        if (layer.states.empty()) file.Xml().Fail("every layer needs a state");
    }
    return controller;
}

} // namespace engine
