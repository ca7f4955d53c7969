#include "app/GameSetting.h"
#include "engine/content/Register.h"
#include "engine/render/Screen.h"

namespace game {

/// Applies the player's graphics option to the scene that holds it. The option only ever lowers the quality that the
/// title chose for the device.
class GraphicsProfile final : public Component {
    COMPONENT(GraphicsProfile, Component);

protected:
    void OnWake() override {
        if (GameSetting::Inst().Graphic() != GameSetting::kLow) return;
        m_replaced = Screen::GetQuality();
        Screen::SetQuality(Quality::Low);
    }
    void OnDestroyed() override {
        if (m_replaced) Screen::SetQuality(*m_replaced);
    }

private:
    std::optional<Quality> m_replaced;
};

REGISTER(GraphicsProfile);

} // namespace game
