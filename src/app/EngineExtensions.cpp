/*
 * Adds and clears click actions on a button's event, and changes an image's sprite by path.
 */
#include "app/EngineExtensions.h"

#include "app/audio/Sound.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"

namespace game {

void SetEventOnClick(Ref<Button> button, std::function<void()> action, bool isFx) {
    button->clicked.Add(std::move(action));
    if (isFx) button->clicked.Add([] { GameManager::PlayButton(); });
}

void ClearEvent(Ref<Button> button) {
    // This takes the button sound away too, since it is an action on the same event.
    button->clicked.Clear();
}

void SetTexture(Ref<Image> image, const std::string& path) {
    image->SetSprite(Sprite::Kind().Exists(path) ? Asset<Sprite>(path) : Asset<Sprite>());
}

} // namespace game
