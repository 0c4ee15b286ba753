#pragma once
// How the game's synthesizer is set up: one place for the desktop's sound output and for the offline
// renderer that measures what those settings cost and how they sound.
#include <fluidsynth.h>

#include <string>

namespace vy::platform {

constexpr int SynthSampleRate = 44100;
constexpr int SynthMidiBlocks = 8;  // blocks of sixteen MIDI channels in the one synthesizer
// The sound device's period: SDL's own choice, about 46 ms. The synthesizer wakes half as often as at
// 1024 frames, and each wake pays for its core coming out of idle (an eighth of the audio thread's
// time, measured with synth_cost --real-time).
constexpr int SoundDeviceFrames = 2048;

// The choices that trade the synthesizer's cost against its sound. The defaults are the game's,
// chosen by measuring the audio thread on the game's pieces (bench/synth_cost).
struct SynthChoices {
    // Voices at once. With the faded tails ended every piece fits, but for a moment of the battle's
    // gallop (165); at 128 the trap's jingle lost 4 dB of an octave band for a moment to stolen voices.
    int polyphony = 160;
    // Fourth order, FluidSynth's own. Linear costs a fifth less but dulls the music: up to 3.8 dB less
    // in an octave band over a whole piece.
    int interpolation = FLUID_INTERP_4THORDER;
    bool reverb = true;          // the pieces ask for reverb and chorus; together they cost a
    bool chorus = true;          // quarter of the overworld piece's rendering
    bool dynamicSamples = true;  // load only the samples of the instruments that play, if the SoundFont is large
    // A let-go voice ends this far below its level then (see FadedTails), and sooner under a newer
    // note of its key; 0: never. So the pieces' octave bands stay as they were in every moment.
    double tailDecibels = 40;
    double maskedTailDecibels = 20;
};

// New settings for the game's synthesizer: sample rate, gain, channels and the choices above.
fluid_settings_t* newSynthSettings(const SynthChoices& choices = {});

// Whether the settings load a SoundFont's samples only for the instruments that play: for a large
// one (FluidR3 is 142 MB whole). A small one loads whole, for FluidSynth 2.3's loading on demand plays
// past the end of a sample that the SoundFont does not pad with silence (TimGM6mb's drums came out
// up to 9.5 dB different in an octave band for a moment), and it would save little.
void chooseSampleLoading(fluid_settings_t* settings, const std::string& soundFont, const SynthChoices& choices = {});

// A synthesizer on those settings, drums on channel 10 of every block, the interpolation chosen.
fluid_synth_t* newGameSynth(fluid_settings_t* settings, const SynthChoices& choices = {});

}  // namespace vy::platform
