#pragma once

#include "engine/content/Comparison.h"
#include "engine/graph/Parameters.h"

// The kinds of field through which a graph node meets the parameters. Their codecs are in GraphCodecs.h.

namespace engine {

template <class T>
struct Codec;

/// A setting that is a constant, or with "$name" a parameter.
template <class T>
class Value {
public:
    Value(T constant = {}) : m_constant(std::move(constant)) {}

    T Get() const { return m_parameter ? m_parameter->Get<T>() : m_constant; }
    /// For a `Value<Curve>`, without copying a constant one.
    float Evaluate(float time) const { return m_parameter ? Get().Evaluate(time) : m_constant.Evaluate(time); }
    /// Null for a constant.
    Parameter* Bound() const { return m_parameter; }

private:
    friend struct Codec<Value>;

    T m_constant;
    Parameter* m_parameter = nullptr;
};

/// A slot that a node writes a result to: "$name", a parameter that need not be declared. Unbound, it takes nothing.
template <class T>
class Output {
public:
    void Set(T value) const {
        if (m_parameter) m_parameter->Set(std::move(value));
    }
    Parameter* Bound() const { return m_parameter; }

private:
    friend struct Codec<Output>;

    Parameter* m_parameter = nullptr;
};

/// Tests on parameters: "$isAttack, $hp below 10 | !$Target". All between commas must hold, in any one of the groups
/// between bars. An empty list holds.
class Conditions {
public:
    bool Hold() const;

private:
    friend struct Codec<Conditions>;

    struct Test {
        Value<float> left, right;
        Compare compare = Compare::Equal;
    };

    std::vector<std::vector<Test>> m_groups;
};

} // namespace engine
