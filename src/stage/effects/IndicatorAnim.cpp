#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"

namespace game {

/// Fills a ground mark, starting over whenever it is shown.
class IndicatorAnim final : public Component {
    COMPONENT(IndicatorAnim, Component);

protected:
    void OnActivated() override { Fill(0); }
    void OnFrame() override { Fill(m_elapsed + Time::Delta()); }

private:
    void Fill(float elapsed) {
        m_elapsed = elapsed;
        const Ref<Renderer> mark = mr ? mr : GetComponent<Renderer>();
        mark->SetFloat("_Duration", playTime > 0 ? m_elapsed / playTime : 1);
    }

    /// By default the renderer on the same object.
    OptionalRef<Renderer> mr;
    /// Seconds from empty to full.
    float playTime = 1;
    float m_elapsed = 0;
};

REGISTER(IndicatorAnim, mr, playTime);

} // namespace game
