#pragma once

#include "engine/graph/Value.h"

namespace engine {

class Graph;

/// A piece of a state machine or behaviour tree. Each object has nodes of its own, whose fields last as long as it
/// does.
class GraphNode : public Entity {
    REFLECT(GraphNode, Entity);

public:
    Graph& GetGraph() const { return *m_graph; }
    Object& Owner() const;
    Parameters& GetParameters() const;
    template <class T>
    Ref<T> GetComponent() const {
        return Owner().GetComponent<T>();
    }

protected:
    /// Takes the graph that is being loaded. An override must call it.
    void OnLoaded(Loader& loader) override;
    /// As the graph's component is activated and deactivated.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    friend class Graph;

    Graph* m_graph = nullptr;
};

} // namespace engine
