/*
 * Turns the calls that content writes as text into functions that can be run later. `BindActions`
 * splits the text, `Call` takes each part to pieces, and `Bind` looks for the receiver: an object
 * for `SetActive`, then a component, then a registered command. Names and written arguments are
 * checked while loading, so that running a binding needs no loader.
 */
#include "engine/content/Actions.h"

#include "engine/content/Codec.h"
#include "engine/core/Component.h"

namespace engine {
namespace {

struct Command {
    void (*run)(std::string_view);
    void (*check)(std::string_view, Loader&);
};

/// Filled before `main` and constant from then on.
std::map<std::string_view, Command>& Commands() {
    // Local to the function, so that it exists for the first registration, whichever source file's
    // statics are set up first.
    static std::map<std::string_view, Command> commands;
    return commands;
}

/// One "target.action(argument)", of which only the action must be there.
struct Call {
    Call(std::string_view text, Loader& loader) {
        if (const size_t open = text.find('('); open != text.npos) {
            if (!text.ends_with(')')) loader.Fail(fmt::format("\"{}\" lacks its closing bracket", text));
            // "SelectTab(2)" has 12 characters and its bracket at 9, which leaves one character
            // from 10 on: "2". Empty brackets give an empty argument, which is not the same as
            // none.
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        // The argument is cut off by now, so a dot inside it does not count. Without a dot, `npos
        // + 1` wraps to 0 and the whole text is the action.
        const size_t dot = text.rfind('.');
        if (dot != text.npos) target = text.substr(0, dot);
        action = text.substr(dot + 1);
    }

    std::string_view target;
    std::string_view action;
    std::optional<std::string> argument;
};

/// The owner's components, then those of its ancestors as far as the loader's scope.
std::vector<Component*> ComponentsUpward(Loader& loader) {
    std::vector<Component*> all;
    for (Object* object = &loader.Owner(); object;
         object = object == &loader.Scope() ? nullptr : object->Parent().Get()) {
        for (const auto& component : object->Components()) all.push_back(component.get());
    }
    return all;
}

/// The components that the call may go to, nearest first.
std::vector<Component*> Candidates(const Call& call, Loader& loader) {
    std::vector<Component*> all = ComponentsUpward(loader);
    if (call.target.empty()) return all;
    if (const TypeInfo* type = TypeInfo::Find(call.target)) {
        // Those above the owner stay in front and so win over the rest of the scope. Some come up
        // twice, which does no harm, as `Bind` takes the first that fits.
        std::ranges::copy(loader.Scope().ComponentsInTree(Search::All), std::back_inserter(all));
        std::erase_if(all, [type](const Component* component) { return !component->Type().IsA(*type); });
        return all;
    }
    all.clear();
    for (const auto& component : static_cast<Object&>(loader.Resolve(call.target, Object::StaticType())).Components())
        all.push_back(component.get());
    return all;
}

bool ParseFlag(std::string_view text, Loader& loader) {
    bool flag = false;
    ParseValue(flag, text, loader);
    return flag;
}

BoundAction Bind(const Call& call, Loader& loader) {
    if (call.action == "SetActive") {
        // Parsed only to fail a bad flag at load; the binding compares the text anew when it runs.
        if (call.argument) ParseFlag(*call.argument, loader);
        const Ref<Object> object =
            static_cast<Object*>(&loader.Resolve(call.target.empty() ? "." : call.target, Object::StaticType()));
        return [object](std::string_view argument) {
            if (object) object->SetActive(argument == "true");
        };
    }
    for (Component* candidate : Candidates(call, loader)) {
        const ActionInfo* action = candidate->Type().FindAction(call.action);
        if (!action) continue;
        // An argument that comes from the event is not known yet, so only a written one can be
        // checked.
        if (call.argument) action->check(*call.argument, loader);
        return [component = Ref<Component>(candidate), action](std::string_view argument) {
            if (component) action->call(*component, argument);
        };
    }
    const auto command = Commands().find(call.action);
    // A command belongs to no object, so a call with a target never falls back to one.
    if (command == Commands().end() || !call.target.empty()) {
        loader.Fail(
            fmt::format("no component there has the action {}; list the method in its class's REGISTER", call.action));
    }
    command->second.check(call.argument.value_or(""), loader);
    return command->second.run;
}

} // namespace

std::vector<BoundAction> BindActions(std::string_view text, Loader& loader) {
    std::vector<BoundAction> actions;
    for (const std::string_view written : SplitWords(text, ";")) {
        const Call call(written, loader);
        // Copies the written argument, which takes precedence over whatever the event gives.
        actions.emplace_back([action = Bind(call, loader), fixed = call.argument](std::string_view given) {
            action(fixed ? *fixed : given);
        });
    }
    return actions;
}

bool RegisterCommand(std::string_view name, void (*run)(std::string_view), void (*check)(std::string_view, Loader&)) {
    // False if the name is taken, in which case the earlier command stays.
    return Commands().emplace(name, Command{run, check}).second;
}

} // namespace engine
