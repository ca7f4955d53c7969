/*
 * Places a pooled marker and switches it off after the given time.
 */
#include "battleui/hud/UIRespawnManager.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIRespawnManager, marker);

void UIRespawnManager::Show(Vec3 pos, float seconds) {
    const Ref<Object> shown = m_queue.Take(marker, Owner());
    shown->SetPosition(pos);
    shown->SetActive(true);
    // The callback holds its own marker, so overlapping calls each end theirs.
    CallAfter(seconds, [shown] { shown->SetActive(false); });
}

} // namespace game
