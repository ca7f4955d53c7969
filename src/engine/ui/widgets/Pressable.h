#pragma once

#include "engine/content/Asset.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

class Image;
class Label;
class Sprite;

/// What buttons and toggles share: a box or a sprite for each state, a squash while pressed, and a caption, which is
/// made from `text`, `key` and `icon` as children named "label" and "icon".
class Pressable : public Control {
    COMPONENT(Pressable, Control);

public:
    /// Empty if content gave it no text.
    Ref<Label> Caption() const { return m_label; }
    Ref<Image> Icon() const { return m_icon; }
    bool IsPressed() const { return m_pressed; }

    void Paint(Painter& painter, Area area) const override;
    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override { m_pressed = false; }
    bool AnswersKey(Key key) const override { return std::ranges::find(shortcut, key) != shortcut.end(); }

protected:
    using Control::Control;

    void OnLoaded(Loader& loader) override;
    void OnRestyle() override;
    void OnDeactivated() override;
    virtual const Style& ShownStyle() const;

private:
    Task coSquash();

    std::optional<std::string> text;
    std::string key;
    Asset<Sprite> icon;
    /// Painted over the box; the last two, where given, in place of the first.
    Asset<Sprite> sprite, pressedSprite, disabledSprite;
    /// Its scale while it is held.
    float squash = 0.94f;
    /// Keys that press it as a tap would, such as "escape" or "enter, space".
    std::vector<Key> shortcut;

    Ref<Label> m_label;
    Ref<Image> m_icon;
    bool m_pressed = false;
    Task m_squashing;
};

} // namespace engine
