#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Timeline;
} // namespace engine

namespace game {

/// The button that skips a cut scene.
class UIPopupSkip final : public UIPopupBase {
    COMPONENT(UIPopupSkip, UIPopupBase);

public:
    /// Shows it for `ftime` seconds.
    void SetDirctor(Ref<Timeline> director, float ftime);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Button> btnSkip;

    Ref<Timeline> m_director;
    float m_fTime = 0;
};

} // namespace game
