/*
 * Steps through a list of sprites on a timer while its object is active. Activation starts the
 * task and deactivation stops it, so each showing waits out the start delay and begins at the
 * first sprite. `FrameAt` turns the growing step into an index.
 */
#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Image.h"

namespace game {
namespace {

/// Shows a list of sprites on an image one after another, as a flip-book.
class USpriteImage final : public Component {
    COMPONENT(USpriteImage, Component);

protected:
    void OnActivated() override { m_playing = StartTask(coPlay()); }
    void OnDeactivated() override { m_playing.Stop(); }

private:
    Task coPlay() {
        if (!mImage) mImage = GetComponent<Image>();
        if (!mImage) co_return;
        co_await Wait::Seconds(_StartDelay);
        // `Once` ends with the last sprite left on the image, and the other styles go on until
        // stopped. An empty list ends the loop before `FrameAt` could divide by its count.
        for (size_t step = 0; !_Lists.empty() && (_Style != TweenRepeat::Once || step < _Lists.size()); ++step) {
            mImage->SetSprite(_Lists[FrameAt(step)]);
            co_await Wait::Seconds(_Duration);
        }
    }

    size_t FrameAt(size_t step) const {
        const size_t count = _Lists.size();
        // A single sprite must not reach the lines below, where its round would be 0 and the
        // remainder undefined.
        if (_Style != TweenRepeat::PingPong || count == 1) return step % count;
        // Four sprites make a round of 6 steps, shown as 0, 1, 2, 3, 2, 1, so neither end comes
        // twice in a row.
        const size_t round = 2 * (count - 1);
        return std::min(step % round, round - step % round);
    }

    float _StartDelay = 0;
    /// Of each sprite.
    float _Duration = 0.2f;
    std::vector<Asset<Sprite>> _Lists;
    TweenRepeat _Style = TweenRepeat::Once;
    OptionalRef<Image> mImage;

    Task m_playing;
};

REGISTER(USpriteImage, _StartDelay, _Duration, _Lists, _Style, mImage);

} // namespace
} // namespace game
