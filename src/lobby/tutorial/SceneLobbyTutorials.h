#pragma once

#include "app/LobbyTutorial.h"
#include "battle/tutorial/TutorialBase.h"

namespace game {

/// Walks a new player through the lobby's features. It only points: the player is free to do something else. A step
/// that is left unfinished begins again at the next visit to the lobby.
class SceneLobbyTutorials final : public TutorialBase {
    COMPONENT(SceneLobbyTutorials, TutorialBase);

public:
    using eSTEP = LobbyTutorial::eSTEP;

    // For the lobby's screens that act differently in the tutorial, as `LobbyTutorial` says, which answers the pages
    // and the account by these. Outside the lobby every step counts as finished.

    static bool IsProceedingAt(eSTEP step);
    static bool HasReached(eSTEP step);
    static void NoteFreeBoxTaken();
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
