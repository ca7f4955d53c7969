#pragma once

#include "app/popups/UIPopupBase.h"
#include "common/abilities/AbilityDraw.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The base of the popups that offer abilities on cards, of which one can be taken. Each card is a button with a
/// `UIAbilityFace`.
class UIPopupAbilityOffer : public UIPopupBase {
    COMPONENT(UIPopupAbilityOffer, UIPopupBase);

public:
    /// In the order of the cards.
    const AbilityRows& Offered() const { return m_randomQueue; }

protected:
    /// Shows a card for each row, and lets one be taken again.
    void Offer(AbilityRows rows);
    /// Learns that card's ability, or heals by it, and dims the others. False if one was already taken.
    bool Take(size_t card);
    bool IsSelect() const { return isSelect; }

    std::vector<Ref<Button>> buttons;
    Ref<Label> txtComment;

private:
    AbilityRows m_randomQueue;
    bool isSelect = false;
};

} // namespace game
