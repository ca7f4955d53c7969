#pragma once

#include <string>

#include "synth/Signal.h"

namespace synth {

/// The bytes of an Ogg Vorbis file. With one channel it holds the left side.
std::string EncodeVorbis(const Signal& signal, int channels);

} // namespace synth
