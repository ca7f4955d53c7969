/*
 * Sorts named settings into the fields that hold them, for all kinds of renderer. The tint lives
 * in `color`, other shared values in `m_look`, and colour names known to neither go to the derived
 * class. Being active also puts a renderer on the shared roster.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Register.h"
#include "engine/core/State.h"

namespace engine {
namespace {

constexpr std::string_view kTintName = "_BaseColor";

// Null means that the name is not a shared one, and sends the callers on to `SetOwnColor` or
// `OwnColor`.
Color Look::* ColorNamed(std::string_view name) {
    if (name == "_VertexColor") return &Look::added;
    if (name == "_ShadowColor") return &Look::shadow;
    if (name == "_Color") return &Look::silhouette;
    return nullptr;
}

float Look::* FloatNamed(std::string_view name) {
    if (name == "_DissolveValue") return &Look::dissolve;
    if (name == "_Duration") return &Look::fill;
    return nullptr;
}

} // namespace

REGISTER(Renderer, color, order);

void Renderer::SetColor(std::string_view name, Color value) {
    if (name == kTintName) {
        color = value;
    } else if (const auto member = ColorNamed(name)) {
        m_look.*member = value;
    } else {
        SetOwnColor(name, value);
    }
}

Color Renderer::GetColor(std::string_view name) const {
    if (name == kTintName) return color;
    const auto member = ColorNamed(name);
    return member ? m_look.*member : OwnColor(name);
}

void Renderer::SetFloat(std::string_view name, float value) {
    // Unknown names are ignored here and read as 0 in `GetFloat`.
    if (const auto member = FloatNamed(name)) m_look.*member = value;
}

float Renderer::GetFloat(std::string_view name) const {
    const auto member = FloatNamed(name);
    return member ? m_look.*member : 0;
}

Look Renderer::GetLook() const {
    Look look = m_look;
    // `m_look.tint` is not kept up to date, so drawing code should take the look from here.
    look.tint = color;
    return look;
}

void Renderer::OnActivated() {
    // `m_seat` links this call with the removal in `OnDeactivated`.
    State<Roster<Renderer>>().Add(*this, m_seat);
}

void Renderer::OnDeactivated() {
    State<Roster<Renderer>>().Remove(m_seat);
}

} // namespace engine
