#pragma once

#include "engine/ui/layout/Stack.h"

namespace engine {

/// From left to right, in the middle.
class Row final : public Stack {
    COMPONENT(Row, Stack);

public:
    Row() : Stack(0, Pack::Center) {}
};

} // namespace engine
