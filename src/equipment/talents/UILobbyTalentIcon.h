#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// One talent of the talent panel, with a bubble that tells what it does. One that is not learned shows a lock.
class UILobbyTalentIcon final : public Component {
    COMPONENT(UILobbyTalentIcon, Component);

public:
    void SetData(int tableIdx, int lv);
    Ref<Button> IconButton() const { return btnIcon; }

    bool IsInfoShown() const { return goInfo->ActiveSelf(); }
    void ShowInfo(bool shown) { goInfo->SetActive(shown); }
    void SetAlpha(float alpha);

    /// Lights it up for the roulette.
    void PlayAnim();
    void StopAnimation();

protected:
    void OnWake() override;

private:
    Ref<Label> txtName, txtLv, txtInfoName, txtInfoComment;
    Ref<Button> btnIcon;
    Ref<Image> imgIcon, imgLocked;
    Ref<Object> goInfo, goLock;

    std::vector<Ref<Animator>> m_animationList;
};

} // namespace game
