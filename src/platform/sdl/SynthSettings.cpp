/*
 * Prepares FluidSynth in two stages: a settings object that holds the fixed values and the
 * caller's choices, then a synthesizer made from it. Once the SoundFont's path is known, its file
 * size decides whether samples load on demand, which has to be settled before the font is loaded.
 * Settings and synthesizer come back as raw pointers that the caller must delete, the synthesizer
 * first.
 */
#include "platform/sdl/SynthSettings.h"

#include <filesystem>

namespace vy::platform {

namespace {
constexpr double SynthGain = 0.9;  // FluidSynth's default of 0.2 is too quiet beside the effects
constexpr std::uintmax_t LargeSoundFontBytes = std::uintmax_t{32} << 20;
}  // namespace

void chooseSampleLoading(fluid_settings_t* settings, const std::string& soundFont, const SynthChoices& choices) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(soundFont, error);
    // A file whose size cannot be read counts as small and so loads whole, as does one of exactly
    // 32 MiB.
    const bool large = !error && bytes > LargeSoundFontBytes;
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", choices.dynamicSamples && large ? 1 : 0);
}

fluid_settings_t* newSynthSettings(const SynthChoices& choices) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SynthSampleRate);
    fluid_settings_setnum(settings, "synth.gain", SynthGain);
    fluid_settings_setint(settings, "synth.midi-channels", 16 * SynthMidiBlocks);
    fluid_settings_setint(settings, "synth.polyphony", choices.polyphony);
    fluid_settings_setint(settings, "synth.reverb.active", choices.reverb ? 1 : 0);
    fluid_settings_setint(settings, "synth.chorus.active", choices.chorus ? 1 : 0);
    // Goes by the choice alone, as no SoundFont is known yet; chooseSampleLoading overwrites it by
    // file size.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", choices.dynamicSamples ? 1 : 0);
    fluid_settings_setint(settings, "player.reset-synth", 0);  // a reset would silence the other blocks
    return settings;
}

fluid_synth_t* newGameSynth(fluid_settings_t* settings, const SynthChoices& choices) {
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (synth == nullptr) return nullptr;
    for (int block = 0; block < SynthMidiBlocks; ++block) {
        // FluidSynth counts channels from 0, so the drum channels are 9, 25, 41 and so on up to
        // 121.
        fluid_synth_set_channel_type(synth, block * 16 + 9, CHANNEL_TYPE_DRUM);
    }
    fluid_synth_set_interp_method(synth, -1, choices.interpolation);
    return synth;
}

}  // namespace vy::platform
