/*
 * Renders a MIDI file to samples as fast as the synth can deliver them and measures them on the
 * way. The constructor prepares one synth with its SoundFont, and each render call resets that
 * synth and attaches a fresh player. Rendering runs on past the end of the piece for a set time,
 * so that the peak and the voice count cover what still sounds.
 */
#include "musicgen/MusicRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace vy::music {

// Silence gives a floor of -200 dB, since the logarithm of zero is minus infinity.
double decibels(double linear) { return linear > 1e-10 ? 20.0 * std::log10(linear) : -200.0; }

struct MusicRenderer::State {
    RenderSettings settings;
    fluid_settings_t* fluidSettings = nullptr;
    fluid_synth_t* synth = nullptr;

    // The synth goes before the settings it was made from. When the constructor throws halfway,
    // state_ already exists and this still runs, so either pointer may be null.
    ~State() {
        if (synth != nullptr) delete_fluid_synth(synth);
        if (fluidSettings != nullptr) delete_fluid_settings(fluidSettings);
    }
};

MusicRenderer::MusicRenderer(RenderSettings settings) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.settings = std::move(settings);
    s.fluidSettings = new_fluid_settings();
    fluid_settings_setnum(s.fluidSettings, "synth.sample-rate", renderSampleRate);
    fluid_settings_setnum(s.fluidSettings, "synth.gain", s.settings.gain);
    s.synth = new_fluid_synth(s.fluidSettings);
    if (s.synth == nullptr) throw std::runtime_error("FluidSynth does not start");
    if (fluid_synth_sfload(s.synth, s.settings.soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error(s.settings.soundFont + ": the SoundFont does not load");
}

// Defined here because unique_ptr can delete State only where the type is complete.
MusicRenderer::~MusicRenderer() = default;

namespace {

struct Meter {
    double sum = 0;
    std::int64_t frames = 0;
    void add(float left, float right) {
        sum += static_cast<double>(left) * left + static_cast<double>(right) * right;
        ++frames;
    }
    // Each frame adds two samples to the sum, so the mean divides by twice the frames.
    [[nodiscard]] double db() const {
        return frames ? decibels(std::sqrt(sum / (2.0 * static_cast<double>(frames)))) : -200.0;
    }
};

}  // namespace

Rendering MusicRenderer::render(const std::string& midiPath) {
    State& s = *state_;
    // A clean start: no voice, no reverb or chorus left over from the last piece.
    fluid_synth_system_reset(s.synth);
    fluid_player_t* player = new_fluid_player(s.synth);
    if (player == nullptr) throw std::runtime_error("FluidSynth's player does not start");
    // Deletes the player on every way out, including the throws below, while the synth it is
    // attached to still exists.
    struct PlayerGuard {
        fluid_player_t* p;
        ~PlayerGuard() { delete_fluid_player(p); }
    } guard{player};
    if (fluid_player_add(player, midiPath.c_str()) != FLUID_OK)
        throw std::runtime_error(midiPath + ": not a file the player can read");
    fluid_player_play(player);

    constexpr int block = 64;  // small blocks, so the end is found within 1.5 ms
    constexpr std::int64_t longest = 400LL * renderSampleRate;
    std::vector<float> left(block), right(block);
    std::vector<float> piece;  // interleaved, kept to measure the first and last second
    Rendering result;
    double peak = 0;
    Meter whole;
    std::int64_t frames = 0;
    std::int64_t endFrame = -1;
    // The default 4 s make 176400 frames; the loop stops at the first full block at or beyond
    // them.
    const auto afterFrames = static_cast<std::int64_t>(s.settings.afterEnd * renderSampleRate);
    while (frames < longest) {
        if (endFrame >= 0 && frames >= endFrame + afterFrames) break;
        fluid_synth_write_float(s.synth, block, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < block; ++i) {
            peak = std::max({peak, std::abs(static_cast<double>(left[i])), std::abs(static_cast<double>(right[i]))});
            piece.push_back(left[i]);
            piece.push_back(right[i]);
            // The level covers the piece alone, while the peak above also takes in what follows
            // the end.
            if (endFrame < 0) whole.add(left[i], right[i]);
        }
        frames += block;
        // The file is loaded on the first block, so its length is known only from then on.
        const int lastTick = fluid_player_get_total_ticks(player);
        if (endFrame < 0 && lastTick > 0 && fluid_player_get_current_tick(player) >= lastTick) {
            endFrame = frames;
        }
    }
    if (endFrame < 0) throw std::runtime_error(midiPath + ": did not end within 400 s");
    result.seconds = static_cast<double>(endFrame) / renderSampleRate;
    result.rmsDb = whole.db();
    result.peakDb = decibels(peak);
    Meter head;
    Meter tail;
    // A piece shorter than a second is measured whole, both as head and as tail.
    const std::int64_t second = std::min<std::int64_t>(renderSampleRate, endFrame);
    for (std::int64_t f = 0; f < second; ++f) head.add(piece[2 * f], piece[2 * f + 1]);
    for (std::int64_t f = endFrame - second; f < endFrame; ++f) tail.add(piece[2 * f], piece[2 * f + 1]);
    result.headDb = head.db();
    result.tailDb = tail.db();
    result.voicesAfterEnd = fluid_synth_get_active_voice_count(s.synth);
    // Moved out last, because the head and tail meters above still read from it.
    if (s.settings.keepSamples) result.samples = std::move(piece);
    return result;
}

}  // namespace vy::music
