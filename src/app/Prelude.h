#pragma once

// What every header of the game starts from: the engine's core, under its short names.

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/State.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"

namespace game {
using namespace engine;
}
