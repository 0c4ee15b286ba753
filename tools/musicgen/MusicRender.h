#pragma once
// Plays a built piece through FluidSynth with a given SoundFont, as the game does, and measures what
// a player hears: its level, its peak, how long it lasts and whether anything sounds on after it.
#include <memory>
#include <string>
#include <vector>

namespace vy::music {

constexpr int renderSampleRate = 44100;

struct RenderSettings {
    std::string soundFont;
    double gain = 1.0;      // the level the pieces are mixed for
    double afterEnd = 4.0;  // seconds rendered past the end, to hear what keeps sounding
    bool keepSamples = false;
};

struct Rendering {
    double seconds = 0;          // until the player's clock reached the last tick of every track
    double rmsDb = -200;         // over the piece itself, both channels, dB full scale
    double peakDb = -200;        // highest sample over the piece and what follows it
    double headDb = -200;        // RMS of the first second
    double tailDb = -200;        // RMS of the last second before the end
    int voicesAfterEnd = 0;      // voices still sounding `afterEnd` seconds after the end
    std::vector<float> samples;  // interleaved stereo, piece and after, with keepSamples
};

// One SoundFont loaded once and reused for many pieces; the synth is reset between them.
class MusicRenderer {
public:
    explicit MusicRenderer(RenderSettings settings);  // throws when the SoundFont does not load
    ~MusicRenderer();
    MusicRenderer(const MusicRenderer&) = delete;
    MusicRenderer& operator=(const MusicRenderer&) = delete;
    MusicRenderer(MusicRenderer&&) = delete;
    MusicRenderer& operator=(MusicRenderer&&) = delete;

    Rendering render(const std::string& midiPath);  // throws when the file does not play

private:
    struct State;
    std::unique_ptr<State> state_;
};

double decibels(double linear);

}  // namespace vy::music
