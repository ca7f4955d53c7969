#include "app/GameSetting.h"
#include "engine/content/Register.h"
#include "engine/render/Screen.h"

namespace game {

/// Applies the player's graphics option to the scene that holds it. The option only ever lowers the quality that the
/// title chose for the device.
class GraphicsProfile final : public Component {
    COMPONENT(GraphicsProfile, Component);

protected:
    void OnWake() override { Apply(); }
    /// The option can change while the scene lasts.
    void OnFrame() override { Apply(); }
    void OnDestroyed() override { Restore(); }

private:
    void Apply() {
        if (GameSetting::Inst().Graphic() != GameSetting::kLow) return Restore();
        if (m_replaced) return;
        m_replaced = Screen::GetQuality();
        Screen::SetQuality(Quality::Low);
    }
    void Restore() {
        if (m_replaced) Screen::SetQuality(*m_replaced);
        m_replaced.reset();
    }

    std::optional<Quality> m_replaced;
};

REGISTER(GraphicsProfile);

} // namespace game
