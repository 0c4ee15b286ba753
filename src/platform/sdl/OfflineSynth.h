#pragma once
// Renders a MIDI piece with the game's synthesizer away from any sound device, as fast as it goes, and
// says what the rendering cost: for measuring the synthesizer's settings and the music's levels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/SynthSettings.h"

namespace vy::platform {

struct OfflineRendering {
    std::vector<float> stereo;  // interleaved left and right at SynthSampleRate
    double cpuSeconds = 0;      // of the rendering thread
    int peakVoices = 0;         // most voices sounding at once
    std::string error;          // what failed, or empty
};

// Renders `seconds` of the piece (looping it if it is shorter) with the SoundFont.
OfflineRendering renderMidi(const std::string& soundFont, const std::vector<std::uint8_t>& midi, double seconds,
                            const SynthChoices& choices = {});

}  // namespace vy::platform
