/*
 * Builds a caption at load, paints the box and sprite that fit the state, and animates a squash
 * while held. `OnPointerDown` sets `m_pressed` and starts `coSquash`, which follows that flag
 * frame by frame until the press has ended and the scale is back at 1. The looks follow the
 * control's own flag, while a press asks `Interactable`, which counts the groups above too.
 */
#include "engine/ui/widgets/Pressable.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/layout/Row.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace engine {
namespace {

/// In scale a second.
constexpr float kSquashSpeed = 1.2f;
constexpr float kCaptionGap = 10;
/// Of an icon beside a text, in ems.
constexpr float kIconSize = 1.6f;

} // namespace

REGISTER(Pressable, text, key, icon, sprite, pressedSprite, disabledSprite, squash, shortcut);

void Pressable::OnLoaded(Loader& loader) {
    Super::OnLoaded(loader);
    // An empty `text` still counts as given, so code gets a label to fill later.
    const bool hasText = text || !key.empty();
    if (!hasText && !icon) return;

    const Ref<Object> caption = Object::Create("caption", &Owner());
    caption->SetSiblingIndex(0);
    const Ref<Rect> room = caption->AddComponent<Rect>();
    room->SetAnchor(Anchor::Fill);
    room->SetMargin(style->padding);
    if (hasText) caption->AddComponent<Row>()->SetGap(kCaptionGap);
    if (icon) {
        m_icon = Object::Create("icon", caption)->AddComponent<Image>();
        m_icon->SetSprite(icon);
        // With a font size of 20 the icon is 32 units square.
        if (hasText) m_icon->GetRect().SetSize(Vec2::One * style->fontSize * kIconSize);
    }
    if (hasText) {
        m_label = Object::Create("label", caption)->AddComponent<Label>();
        m_label->SetText(text.value_or(""));
        if (!key.empty()) m_label->SetKey(key);
    }
    // Only now do the label and icon exist for it to style.
    OnRestyle();
}

const Style& Pressable::ShownStyle() const {
    return !interactable && style->disabled ? *style->disabled : *style;
}

void Pressable::OnRestyle() {
    if (m_label) m_label->SetStyle(ShownStyle(), false);
    if (m_icon) m_icon->SetGray(!interactable);
}

void Pressable::Paint(Painter& painter, Area area) const {
    const Color outer = painter.Tint();
    painter.SetTint(outer * color);
    painter.DrawBox(area, ShownStyle().box);
    const Asset<Sprite>& special = interactable ? pressedSprite : disabledSprite;
    // Without a sprite for the state the plain one is shown, greyed if disabled.
    if (const Sprite* shown = ((m_pressed || !interactable) && special ? special : sprite).Get()) {
        painter.DrawSprite(*shown, FitSprite(*shown, area), {.gray = !interactable && !disabledSprite});
    }
    painter.SetTint(outer);
}

void Pressable::OnPointerDown(const PointerState&) {
    m_pressed = Interactable();
    // A press during the return is picked up by the running task, so two never work on the same
    // scale.
    if (m_pressed && !m_squashing.IsRunning()) m_squashing = StartTask(coSquash());
}

Task Pressable::coSquash() {
    // From 1 to 0.94 at 1.2 a second takes 0.05 seconds.
    do {
        GetRect().SetSquash(
            Math::MoveTowards(GetRect().Squash(), m_pressed ? squash : 1, kSquashSpeed * Time::UnscaledDelta()));
        co_await Wait::Frame();
    } while (m_pressed || GetRect().Squash() != 1);
}

void Pressable::OnDeactivated() {
    m_pressed = false;
    GetRect().SetSquash(1);
}

} // namespace engine
