#pragma once

#include "battle/tutorial/TutorialBase.h"

namespace game {

/// Walks a new player through the lobby's features. It only points: the player is free to do something else. A step
/// that is left unfinished begins again at the next visit to the lobby.
class SceneLobbyTutorials final : public TutorialBase {
    COMPONENT(SceneLobbyTutorials, TutorialBase);

public:
    enum class eSTEP {
        BATTLE_START,
        SHOP_BOX_GACHA,
        INVENTORY_EQUIP,
        TALENT_UP,
        EQUIP_UPGRADE,
        EQUIP_COMPOSE,
        DRON,
        TOTAL
    };

    // For the screens that act differently in the tutorial. Outside the lobby it counts as finished.

    /// Whether that step is running now.
    static bool IsProceedingAt(eSTEP step);
    /// Whether every step before that one is complete.
    static bool HasReached(eSTEP step);
    /// Notes that the free box has been opened, in the frame that grants its goods, so that a game closed while they
    /// show does not offer it again: the step then ends at the next visit.
    static void NoteFreeBoxTaken();
    /// Notes that the fusion has been made, in the frame that makes it, so that a game closed while its result shows
    /// does not give the armours for it again.
    static void NoteComposed();

    /// Runs the saved step, unless one is running.
    void StartTutorial() override;
    using TutorialBase::CompleteCurrentStep;
    void CompleteCurrentStep(bool isContinue) override;

    bool IsProceeding() const { return m_routine || m_isProgress; }
    bool EqualStep(eSTEP step) const { return Step() == static_cast<int>(step); }
    bool IsCompleteAt(eSTEP step) { return Load() >= static_cast<int>(step); }
    bool IsComplete() const override { return Step() >= static_cast<int>(eSTEP::TOTAL); }

protected:
    void OnWake() override;

private:
    using Highlights = std::vector<Ref<Object>>;

    /// Shows that one of the list, and hides the others.
    static void Highlight(const Highlights& list, size_t index);
    static void SetInActive(const Highlights& list) { Highlight(list, list.size()); }
    static void GrantWelcomeGift();
    /// Notes that step as complete while it runs, if it is the present one.
    static void NoteTaken(eSTEP step);

    Task BATTLE_START();
    Task SHOP_BOX_GACHA();
    Task INVENTORY_EQUIP();
    Task TALENT_UP();
    Task EQUIP_UPGRADE();
    Task EQUIP_COMPOSE();
    Task DRON();

    Highlights listBattlsStart, listShopBoxGacha, listEquip, listTalent, listUpgrade, listCompose, listDron;
    Task m_routine;
};

} // namespace game
