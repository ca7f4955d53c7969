#pragma once

#include "engine/core/Object.h"

namespace playtest {

/// The button that the bot would press on the battle's popups now; empty if there is none. It takes what is free and
/// declines whatever costs rubies or an ad.
engine::Ref<engine::Object> ChooseButton();

} // namespace playtest
