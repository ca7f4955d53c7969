/*
 * Offers a button that jumps a timeline to its end, and hides when the button is used or the time
 * given to SetDirctor() has run out. A click without a timeline does nothing.
 */
#include "battleui/hud/UIPopupSkip.h"

#include "app/EngineExtensions.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupSkip, btnSkip);

void UIPopupSkip::SetDirctor(Ref<Timeline> director, float ftime) {
    m_director = director;
    m_fTime = ftime;
    Show();
}

void UIPopupSkip::OnStart() {
    SetEventOnClick(btnSkip, [this] {
        if (!m_director) return;
        m_director->SeekToEnd();
        Hide();
    });
}

void UIPopupSkip::OnFrame() {
    m_fTime -= Time::Delta();
    if (m_fTime <= 0) Hide();
}

} // namespace game
