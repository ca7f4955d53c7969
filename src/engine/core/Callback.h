#pragma once

#include <functional>

namespace engine {

/// One stored callback. Calling an empty one does nothing, and it may replace itself while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
    Callback(Function function) : m_function(std::move(function)) {}

    void operator()(Args... args) const {
        if (const auto copy = m_function) copy(args...);
    }
    explicit operator bool() const { return static_cast<bool>(m_function); }

private:
    std::function<void(Args...)> m_function;
};

} // namespace engine
