/*
 * Finds the rectangle a widget works on, looked up once and then kept, and gathers the children
 * that a layout may place, in child order.
 */
#include "engine/ui/Widget.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Widget, color);

Rect& Widget::GetRect() const {
    if (!m_rect) m_rect = GetComponent<Rect>();
    return *m_rect;
}

std::vector<Rect*> Widget::Items() const {
    std::vector<Rect*> items;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const Object& child = Owner().Child(i);
        Rect* rect = child.ActiveSelf() ? child.GetComponent<Rect>().Get() : nullptr;
        if (rect && !rect->Floats()) items.push_back(rect);
    }
    return items;
}

} // namespace engine
