/*
 * Adds each frame's unscaled time to a running total, redraws the count and the bar from it, and
 * ends through `Close`, which hides and destroys the card before it calls back.
 */
#include "services/ads/AdCard.h"

#include "engine/content/Register.h"
#include "engine/content/Template.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"

namespace services {

using namespace engine;

REGISTER(AdCard, seconds, txtCount, barWatched, CloseEarly);

void AdCard::Open(Callback<bool> onClosed) {
    const Ref<AdCard> card = Template<AdCard>("UI/Services/AdCard").Instantiate();
    Scenes::Keep(card->Owner());
    card->m_onClosed = std::move(onClosed);
}

void AdCard::OnFrame() {
    m_elapsed += Time::UnscaledDelta();
    // Rounding up keeps a 1 on show through the last second: 3 - 2.4 = 0.6 gives 1.
    txtCount->SetText(std::to_string(Math::CeilToInt(seconds - m_elapsed)));
    barWatched->SetValue(m_elapsed / seconds);
    if (m_elapsed >= seconds) Close(true);
}

void AdCard::Close(bool watched) {
    SetActive(false);
    Owner().Destroy();
    m_onClosed(watched);
}

} // namespace services
