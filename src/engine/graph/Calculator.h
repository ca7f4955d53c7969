#pragma once

#include "engine/graph/GraphNode.h"

namespace engine {

/// A node that works out its outputs whenever one of them is read. It stands at the top level of a graph.
class Calculator : public GraphNode {
    REFLECT(Calculator, GraphNode);

public:
    void Refresh();

protected:
    virtual void OnCalculate() = 0;

    /// To be called from `OnLoaded` for each output.
    template <class T>
    void Provides(const Output<T>& output) {
        if (output.Bound()) output.Bound()->SetSource(this);
    }

private:
    /// Guards against calculators that read one another in a ring.
    bool m_calculating = false;
};

} // namespace engine
