#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// A plain grid of chapter buttons that starts any chapter, whatever the locks. It is no panel: the developers' panel
/// in the settings holds it.
class PanelLobbyStage final : public Component {
    COMPONENT(PanelLobbyStage, Component);

public:
    void EventClickChapter(int chapter);

protected:
    void OnStart() override;

private:
    Ref<Button> btnReturn, btnBattleStart;
    Ref<Label> txtChapter, txtStageName;
    /// The buttons and their marks of being selected, from chapter 1 on.
    std::vector<Ref<Button>> btnChapter;
    std::vector<Ref<Object>> selecter;
};

} // namespace game
