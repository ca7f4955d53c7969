#pragma once

#include "app/Prelude.h"

namespace game {

struct Data_EventRow;

/// The winter event's tree in the lobby. It gains a piece for each reward that the collected baubles have reached.
class ChristmasTreeController final : public Component {
    COMPONENT(ChristmasTreeController, Component);

public:
    void Set(const Data_EventRow& row);
    void Hide();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct TreeObject {
        Ref<Object> obj;
        /// Of the reward that brings it.
        int order = 0;
        FIELDS(obj, order)
    };

    std::vector<TreeObject> Tree;
};

} // namespace game
