/*
 * Chooses once, at construction, the component that carries an object's colour, and sends each
 * read and write to it; the renderer counts only where there is no widget.
 */
#include "engine/ui/Tinted.h"

#include "engine/render/Renderer.h"
#include "engine/ui/layout/Group.h"

namespace engine {

Tinted::Tinted(const Object& object)
    : m_widget(object.GetComponent<Group>()), m_renderer(object.GetComponent<Renderer>()) {
    if (!m_widget) m_widget = object.GetComponent<Widget>();
}

Color Tinted::Get() const {
    if (m_widget) return m_widget->GetColor();
    return m_renderer ? m_renderer->Tint() : Color::White;
}

void Tinted::Set(Color color) const {
    if (m_widget) {
        m_widget->SetColor(color);
    } else if (m_renderer) {
        m_renderer->SetTint(color);
    }
}

} // namespace engine
