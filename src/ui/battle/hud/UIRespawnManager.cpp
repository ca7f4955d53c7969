/*
 * Takes a marker from the pool and moves it before activating it, so that it does not appear at
 * its last place first.
 */
#include "ui/battle/hud/UIRespawnManager.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIRespawnManager, marker);

Ref<Object> UIRespawnManager::Show(Vec3 pos) {
    const Ref<Object> shown = m_queue.Take(marker, Owner());
    shown->SetPosition(pos);
    shown->SetActive(true);
    return shown;
}

} // namespace game
