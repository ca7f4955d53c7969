#pragma once

#include "synth/Signal.h"

namespace synth {

/// Adds repeats, from alternate sides, each `feedback` times as strong as the last.
void AddEcho(Signal& signal, float seconds, float feedback);
/// Adds `amount` of the reverberation of `source`.
void AddRoom(Signal& signal, const Signal& source, float amount);
/// Makes it `frames` long by laying what rings on past the end over the start, so that it repeats without a seam.
void FoldIntoLoop(Signal& signal, size_t frames);
/// Cuts off an inaudible tail, and fades what is left into silence.
void TrimTail(Signal& signal);
/// Brings its loudest stretch of `window` seconds to that many decibels below full scale, as a loudness meter weights
/// them (a tone of 400 Hz as it stands, deep bass less, from 2 kHz up some 3 to 4 dB more), and rounds off any peak
/// that would then clip.
void SetLoudness(Signal& signal, float decibels, double window);

} // namespace synth
