/*
 * Offers a skip button for a timeline until the given seconds run out; a press seeks the timeline
 * to its end and hides the popup.
 */
#include "ui/battle/hud/UIPopupSkip.h"

//INC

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
