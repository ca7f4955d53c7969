#pragma once

#include "lobby/drone/PanelDronBase.h"

namespace game {

class UIIconList;

/// A summary of the destination's expedition, with every reward listed. The destination's card in the change panel
/// leads here.
class PanelDron final : public PanelDronBase {
    COMPONENT(PanelDron, PanelDronBase);

protected:
    void OnStart() override;
    void UpdateData() override;
    void OnClickStart() override;

private:
    Ref<Button> btnChange;
    Ref<Label> txtEnergy;
    Ref<UIIconList> trGridFixed, trGridAddtion;
};

} // namespace game
