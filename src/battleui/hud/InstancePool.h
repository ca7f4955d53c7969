#pragma once

#include "app/Prelude.h"

namespace game {

/// Instances of one template, each of which is free again once it has been deactivated.
template <class T>
class InstancePool {
public:
    const std::vector<Ref<T>>& All() const { return m_instances; }

    /// A free one, or a new one under `parent`. Activating it is the caller's part.
    Ref<T> Take(const Template<T>& source, Object& parent) {
        const auto idle =
            std::ranges::find_if(m_instances, [](Ref<T> instance) { return instance && !instance->ActiveSelf(); });
        return idle != m_instances.end() ? *idle : m_instances.emplace_back(source.Instantiate(&parent));
    }

private:
    std::vector<Ref<T>> m_instances;
};

} // namespace game
