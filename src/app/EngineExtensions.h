#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
} // namespace engine

// Shortcuts that screens use all the time.

namespace game {

/// Shows or hides an object, or a component's object, unless it is missing.
template <class T>
void SetActiveSafe(const Ref<T>& target, bool active) {
    if (target) target->SetActive(active);
}

/// Adds a click action, and after it the button sound unless `isFx` is false.
void SetEventOnClick(Ref<Button> button, std::function<void()> action, bool isFx = true);
/// The same for a method, which is dropped when its component dies.
template <class Owner, class Class>
void SetEventOnClick(Ref<Button> button, Owner* owner, void (Class::*method)(), bool isFx = true) {
    const auto call = [ref = Ref<Owner>(owner), method] {
        if (ref) (ref.Get()->*method)();
    };
    SetEventOnClick(button, call, isFx);
}
/// Removes the click actions that code has added.
void ClearEvent(Ref<Button> button);

/// Shows the sprite at `path`, or none if there is no such file.
void SetTexture(Ref<Image> image, const std::string& path);

/// Exchanges the first `a` and the first `b`, if the list has both.
template <class T>
void Swap(std::vector<T>& list, const T& a, const T& b) {
    const auto first = std::ranges::find(list, a), second = std::ranges::find(list, b);
    if (first != list.end() && second != list.end()) std::iter_swap(first, second);
}

} // namespace game
