#pragma once
// Plays a MIDI piece into one block of sixteen channels of the shared synthesizer, on the
// synthesizer's own sample clock: each message is sent when the rendering reaches its time (at most
// one synthesizer block early), a piece can begin part-way in, and a looping piece starts over at
// its end. Used only under the audio lock, or by one thread rendering offline.
#include <fluidsynth.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "base/MidiFile.h"
#include "platform/sdl/FadedTails.h"

namespace vy::platform {

class MidiSequencer {
public:
    // Begins at startSeconds (taken round the loop of a looping piece). Every controller, program and
    // pitch bend before that point is sent at once, and the notes held there sound from it (drum
    // hits do not), so the piece sounds as if it had played up to there.
    MidiSequencer(fluid_synth_t* synth, int block, std::shared_ptr<const MidiPiece> piece, bool loop,
                  double startSeconds);
    MidiSequencer(const MidiSequencer&) = delete;
    MidiSequencer& operator=(const MidiSequencer&) = delete;
    // Lets go of every note of its block.
    ~MidiSequencer();

    int block() const { return block_; }
    // Whether messages remain to be sent (always, for a looping piece).
    bool playing() const;

    // Sends the messages that fall within the next synthesizer block, and says how many frames may
    // be rendered before the next message is due (at least one block, at most `frames`).
    int sendDue(int frames);
    // The rendering moved on by frames.
    void advance(int frames) { position_ += frames; }

private:
    void send(const MidiMessage& message);
    bool wrapAtEnd();

    fluid_synth_t* synth_;
    int block_;
    std::shared_ptr<const MidiPiece> piece_;
    bool loop_;
    std::int64_t lengthFrames_;
    std::int64_t position_ = 0;  // frames from the start of the piece (of this pass of the loop)
    std::size_t next_ = 0;       // the next message to send
    std::array<bool, 16> instrumentNamed_{};
};

// Renders frames of interleaved stereo from the synthesizer, sending the messages of every sequencer
// given (null entries are skipped) as their time comes, and ends the tails faded out of hearing
// (unless `tails` is null: then every voice rings to its end).
void renderSequenced(fluid_synth_t* synth, std::span<const std::unique_ptr<MidiSequencer>> sequencers,
                     FadedTails* tails, float* out, int frames);

}  // namespace vy::platform
