/*
 * Copies the centre of its own rectangle's screen area into `pos` on every frame.
 */
#include "app/widgets/UIChapterInfo.h"

#include "engine/content/Register.h"
#include "engine/ui/Rect.h"

namespace game {

REGISTER(UIChapterInfo);

void UIChapterInfo::OnFrame() {
    const Vec2 center = GetComponent<Rect>()->ScreenArea().Center();
    pos = {center.x, center.y, 0};
}

} // namespace game
