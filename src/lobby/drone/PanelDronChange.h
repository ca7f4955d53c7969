#pragma once

#include "lobby/drone/PanelDronBase.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

class PanelDronChangeInfo;
class PanelDronScrollItem;
class PanelDronTicketInfo;
class UIIconList;

/// The drone's screen: a path of destinations, a preview of the chosen one's rewards, and the return ticket.
class PanelDronChange final : public PanelDronBase {
    COMPONENT(PanelDronChange, PanelDronBase);

public:
    /// The tutorial's expedition costs no energy, and cannot be cut short.
    static bool IsTutorial();
    /// Whether a destination was tapped since the panel was shown.
    bool IsSelectChapter() const { return isSelectChapter; }

    void cbSelectChapter(const Data_DronRow& row);

protected:
    void OnShow() override;
    void UpdateData() override;
    void OnClickStart() override;
    std::string CountdownText(const std::string& clock) const override;

private:
    static int EnergyCost();
    void UpdateChapter();
    void ShowRewards(const Data_DronRow& destination);

    Ref<Label> txtChapter, txtEnergy;
    Ref<ScrollView> scroll, rectGrid;
    Ref<Object> rectTsmContent;
    /// Marks the first destination for the tutorial to point at.
    Ref<Object> goTutorialDron;
    Ref<UIIconList> trGrid;
    Ref<PanelDronTicketInfo> ticketInfo;
    /// The destination's card, which opens the summary of its expedition.
    Ref<PanelDronChangeInfo> card;

    /// From chapter 1 on.
    std::vector<Ref<PanelDronScrollItem>> listDronScrollItem;
    bool isSelectChapter = false;
};

} // namespace game
