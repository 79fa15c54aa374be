// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace grafolin {

// The sine of a phase whose full turn is 2^32, in units of 1/32767: from a table computed in
// integers, so that it is the same wherever it runs, whatever the C library's sin() gives.
int SineOfPhase(std::uint32_t phase);

// How far the phase moves in one frame at 44,100 frames a second for a pitch step (0 to
// kPitchSteps), that is at 220 Hz * 2^(step / kPitchStepsPerOctave).
std::uint32_t PhaseIncrementOfPitch(int step);

}  // namespace grafolin
