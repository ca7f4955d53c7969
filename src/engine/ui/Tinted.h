#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Renderer;
class Widget;

/// The colour of an object, whatever shows it: its `Group`, else its first widget, else its renderer.
class Tinted {
public:
    Tinted() = default;
    explicit Tinted(const Object& object);

    explicit operator bool() const { return m_widget || m_renderer; }
    /// White if it has none.
    Color Get() const;
    void Set(Color color) const;

private:
    Ref<Widget> m_widget;
    Ref<Renderer> m_renderer;
};

} // namespace engine
