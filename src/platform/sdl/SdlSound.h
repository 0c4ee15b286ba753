#pragma once
// The desktop's sound output: MIDI through FluidSynth and WAVE files through SDL, mixed with the beep
// into one SDL audio stream (44100 Hz, stereo, float).
//
// One synthesizer serves every channel: each channel that plays MIDI gets its own block of sixteen MIDI
// channels in it, so that two forms' pieces can sound at once without taking each other's instruments.
// FluidSynth's player only renders; when a piece ends is for the media player to say. Players, WAVE
// buffers and the SoundFont change only under the audio device's lock. The SoundFont loads in the
// background: pieces started before it is ready begin when it is. Without a sound device or a
// SoundFont the game plays silently and says so once on standard error.
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace vy::platform {

class SdlSound : public SoundOutput {
public:
    // soundFont: a .sf2 file to use before the usual ones (the setting or --soundfont FILE); may be empty.
    // verbose: let the synthesizer's and the sound system's own messages through to the terminal.
    explicit SdlSound(std::string soundFont = {}, bool verbose = false);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    int openChannel() override;
    void closeChannel(int channel) override;
    void play(int channel, const std::string& path, SoundKind kind, bool loop, double startSeconds) override;
    void stop(int channel) override;
    bool audible() const override;

    // A short soft tone (80 ms at 880 Hz, faded in and out) over whatever plays.
    void beep();

    // Volumes from 0 to 100: of the music (MIDI), and of the sound effects (WAVE files and the beep).
    void setVolumes(int music, int effects);
    // A paused output plays nothing and keeps every piece where it stands.
    void setPaused(bool paused);

    // Waits until the SoundFont search has ended; the SoundFont in use, or empty when there is none.
    std::string waitForSoundFont();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vy::platform
