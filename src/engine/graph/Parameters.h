#pragma once

#include <deque>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Curve.h"

namespace engine {

class Calculator;

/// A named value that graphs and code share.
class Parameter {
public:
    using Variant = std::variant<bool, int, float, std::string, Vec3, Ref<Object>, Ref<Component>, const Curve*>;

    explicit Parameter(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// Numbers and flags convert into one another, a component gives its object, an object its position, and a
    /// reference reads as the flag of whether it holds. Any other mismatch gives `fallback`.
    template <class T>
    T Get(T fallback = {}) const;
    /// Fires `changed` if that is a change.
    void Set(Variant value);

    /// Has `source` work the value out whenever it is read.
    void SetSource(Calculator* source) { m_source = source; }

    Event<> changed;

private:
    void Refresh() const;

    std::string m_name;
    Variant m_value;
    Calculator* m_source = nullptr;
};

/// The parameters of the graphs on its object. They keep their values while the object is inactive.
class Parameters final : public Component {
    COMPONENT(Parameters, Component);

public:
    /// Null if there is none. A parameter never moves.
    Parameter* Find(std::string_view name);
    Parameter& FindOrAdd(std::string_view name);

    template <class T>
    T Get(std::string_view name, T fallback = {}) {
        const Parameter* parameter = Find(name);
        return parameter ? parameter->Get(std::move(fallback)) : fallback;
    }
    void Set(std::string_view name, Parameter::Variant value) { FindOrAdd(name).Set(std::move(value)); }

    /// Reads an element such as `<Float name="moveSpeed" value="20"/>`; returns false if it is no declaration. With
    /// `overrides` false, a parameter that exists keeps its value.
    bool Declare(const Element& element, Loader& loader, bool overrides);

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;

private:
    std::deque<Parameter> m_parameters;
    std::deque<Curve> m_curves;
};

template <class T>
T Parameter::Get(T fallback) const {
    if (m_source) Refresh();
    const auto convert = [&]<class Held>(const Held& held) -> T {
        constexpr bool kIsReference = std::is_same_v<Held, Ref<Object>> || std::is_same_v<Held, Ref<Component>>;
        if constexpr (std::is_same_v<Held, T>) {
            return held;
        } else if constexpr (std::is_same_v<T, int> && std::is_same_v<Held, float>) {
            return Math::ToInt(held);
        } else if constexpr (std::is_arithmetic_v<T> && (std::is_arithmetic_v<Held> || kIsReference)) {
            return static_cast<T>(static_cast<std::conditional_t<kIsReference, bool, Held>>(held));
        } else if constexpr (std::is_same_v<T, Vec3> && kIsReference) {
            return held ? held->Position() : fallback;
        } else if constexpr (std::is_same_v<T, Ref<Object>> && kIsReference) {
            return held ? &held->Owner() : nullptr;
        } else if constexpr (std::is_same_v<T, Curve> && std::is_same_v<Held, const Curve*>) {
            return *held;
        } else {
            return fallback;
        }
    };
    return std::visit(convert, m_value);
}

} // namespace engine
