#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Spends tickets to bring the drone home at once. It is shown only while the drone is away.
class PanelDronTicketInfo final : public Component {
    COMPONENT(PanelDronTicketInfo, Component);

public:
    static constexpr int kTicketItem = 41;

    /// 0 for a chapter without an expedition.
    static int FindTicketCost(int chapter);
    /// For when the rewards are collected.
    static void ResetUsingDronTicket();
    /// Grants ten.
    static void BuyTicket();

    void RefreshDronTicketInfo();
    /// Asks first.
    void EventClickTicket();
    /// Shows where tickets are found.
    void EventClickLock();
    /// With too few in hand it takes none, and shows where they are found.
    void UseDronTicket(int ticketCost);

protected:
    void OnStart() override;

private:
    /// The shortened end is not saved, so after a restart it is applied again.
    void CheckUsingDronTicket();

    Ref<Label> ticketNum;
    Ref<Object> lockObj;
    Ref<Button> btnUseTicket, btnLock;
};

} // namespace game
