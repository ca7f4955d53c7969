#pragma once

#include "engine/ui/layout/Stack.h"

namespace engine {

/// From the top down.
class Column final : public Stack {
    COMPONENT(Column, Stack);

public:
    Column() : Stack(1, Pack::Start) {}
};

} // namespace engine
