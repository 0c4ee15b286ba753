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
    double meanVoices = 0;      // voices sounding on average, one count a block
    std::string error;          // what failed, or empty
};

// How the rendering is paced: in blocks of a sound device's size, as fast as it goes or one block each
// time a device would ask for one (the way the sound output's thread wakes, its core idle between).
struct RenderPace {
    int blockFrames = SoundDeviceFrames;
    bool realTime = false;
};

// Renders `seconds` of the piece (looping it if it is shorter) with the SoundFont.
OfflineRendering renderMidi(const std::string& soundFont, const std::vector<std::uint8_t>& midi, double seconds,
                            const SynthChoices& choices = {}, const RenderPace& pace = {});

}  // namespace vy::platform
