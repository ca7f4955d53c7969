#pragma once

#include "account/events/CDBDron.h"
#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_DronRow;

/// What the two drone panels share: the expedition's state and countdown, and the buttons that start and collect it.
class PanelDronBase : public PanelLobby {
    COMPONENT(PanelDronBase, PanelLobby);

public:
    /// Reads the expedition and the destination anew.
    void Refresh();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnShow() override { Refresh(); }

    /// Null if the table lacks it.
    static const Data_DronRow* Destination();
    /// Sends the drone to the destination, or tells the player that it cannot go.
    static bool StartDron();
    /// Starts it once `cost` energy is at hand, after the energy popup if need be, and takes the energy only then.
    void StartForEnergy(int cost);

    /// Shows what the destination yields.
    virtual void UpdateData() = 0;
    virtual void OnClickStart() = 0;
    virtual std::string CountdownText(const std::string& clock) const { return clock; }

private:
    void Collect(bool isAds);
    void CollectAfterAd();

    Ref<Button> btnBack, btnStart, btnGet, btnAds;
    Ref<Object> goNone, goING, goComplete;
    Ref<Label> txtTime;

    DronState state = DronState::NONE;
};

} // namespace game
