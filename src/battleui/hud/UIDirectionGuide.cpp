/*
 * Turns the stick's value into a place and heading on the ground after each frame, and hides the
 * image while there is no living player or no input.
 */
#include "battleui/hud/UIDirectionGuide.h"

#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/widgets/Stick.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(UIDirectionGuide, image);

void UIDirectionGuide::OnAfterFrame() {
    const Ref<Stick> stick = Stick::Current();
    const Ref<PlayerBase> player = PlayerBase::Main();
    const Vec2 pointed = stick && player && player->IsAlive() ? stick->Value() : Vec2::Zero;
    image->SetEnabled(pointed != Vec2::Zero);
    // Past this line the player is known to exist, since a missing or dead one gives a zero value
    // and so a disabled image.
    if (!image->Enabled()) return;
    SetPosition(player->Position());
    // The stick's y becomes the world's z, so (0, 1) looks along +z.
    SetRotation(Quat::LookRotation({pointed.x, 0, pointed.y}));
}

} // namespace game
