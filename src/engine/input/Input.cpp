/*
 * Collects input events and hands them out a frame at a time. `Push` adds to a waiting list, which
 * the step in the input phase swaps in as the current events. That step also updates the held keys
 * and the focus, so queries don't see a pushed event before it.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/render/Screen.h"

namespace engine::Input {
namespace {

struct Queue {
    Queue() {
        Engine::Current().AddStep(Phase::Input, [this] { Deliver(); });
    }

    void Deliver() {
        current.swap(waiting);
        waiting.clear();
        for (const InputEvent& event : current) {
            // Counts on the four directions coming first in `Key`.
            if (event.kind == InputEvent::Kind::KeyDown && event.key <= Key::Right) held.insert(event.key);
            if (event.kind == InputEvent::Kind::KeyUp) Release(event.key);
            if (event.kind == InputEvent::Kind::FocusLost || event.kind == InputEvent::Kind::FocusGained)
                focused = event.kind == InputEvent::Kind::FocusGained;
        }
    }

    void Release(Key key) {
        // Erases one entry, not all equal ones: with W and the up arrow down there are two, and
        // releasing W leaves one.
        if (const auto one = held.find(key); one != held.end()) held.erase(one);
    }

    std::vector<InputEvent> waiting, current;
    /// Each direction has two keys, and is held while either is.
    std::multiset<Key> held;
    std::optional<Area> safeArea;
    bool focused = true;
};

} // namespace

void Push(InputEvent event) {
    State<Queue>().waiting.push_back(std::move(event));
}

const std::vector<InputEvent>& Events() {
    return State<Queue>().current;
}

Vec2 KeyDirection() {
    const auto held = [](Key key) { return State<Queue>().held.contains(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out; right and up give (1, 1), scaled to about (0.71, 0.71).
    return Vec2{held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)}.Normalized();
}

bool HasFocus() {
    return State<Queue>().focused;
}

Area SafeArea() {
    return State<Queue>().safeArea.value_or(Screen::Bounds());
}

void SetSafeArea(Area pixels) {
    State<Queue>().safeArea = pixels;
}

} // namespace engine::Input
