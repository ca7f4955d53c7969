#pragma once

#include "title/UIPopupGDPR.h"

namespace game {

/// The consent popup that the game shows, whose paragraphs are numbered texts.
class UIPopupGDPR_v2 final : public UIPopupGDPR {
    COMPONENT(UIPopupGDPR_v2, UIPopupGDPR);

protected:
    void OnShow(const IParams* p) override;
    void OnHide() override { paragraphs->DestroyChildren(); }

private:
    Template<Label> paragraph;
    Ref<Object> paragraphs;
};

} // namespace game
