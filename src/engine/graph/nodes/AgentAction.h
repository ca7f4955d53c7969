#pragma once

#include "engine/graph/TreeNode.h"
#include "engine/nav/AgentController.h"

namespace engine {

/// The base of the tree actions that move their object through its `AgentController`.
class AgentAction : public TreeAction {
    REFLECT(AgentAction, TreeAction);

protected:
    /// Empty if the object has none.
    Ref<AgentController> Controller() {
        if (!m_controller) m_controller = GetComponent<AgentController>();
        return m_controller;
    }

    /// In units a second.
    Value<float> _Speed;

private:
    Ref<AgentController> m_controller;
};

} // namespace engine
