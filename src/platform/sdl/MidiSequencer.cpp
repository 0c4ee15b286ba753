#include "platform/sdl/MidiSequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/SynthSettings.h"

namespace vy::platform {

namespace {

// The synthesizer renders in blocks of this many frames and takes messages between blocks.
constexpr int SynthBlockFrames = 64;

// Frames from the start at a time in seconds; a time that is not a number counts as the start.
std::int64_t framesAt(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<std::int64_t>(std::llround(std::min(seconds, 1e9) * SynthSampleRate));
}

constexpr int DrumChannel = 9;  // channel 10 of General MIDI

// A block's channels as a piece finds them when it begins: no notes, controllers at rest, no
// instrument chosen yet.
void resetBlock(fluid_synth_t* synth, int block) {
    for (int i = 0; i < 16; ++i) {
        const int channel = block * 16 + i;
        fluid_synth_all_notes_off(synth, channel);
        fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
        fluid_synth_cc(synth, channel, 0, 0);    // bank select
        fluid_synth_cc(synth, channel, 32, 0);
        fluid_synth_cc(synth, channel, 7, 100);   // volume
        fluid_synth_cc(synth, channel, 10, 64);   // pan
        fluid_synth_cc(synth, channel, 11, 127);  // expression
        fluid_synth_pitch_bend(synth, channel, 8192);
    }
}

}  // namespace

MidiSequencer::MidiSequencer(fluid_synth_t* synth, int block, std::shared_ptr<const MidiPiece> piece, bool loop,
                             double startSeconds)
    : synth_(synth),
      block_(block),
      piece_(std::move(piece)),
      loop_(loop),
      lengthFrames_(framesAt(piece_->summary.durationSeconds)) {
    // A piece of no length would start over for ever within one block.
    if (lengthFrames_ == 0) loop_ = false;
    resetBlock(synth_, block_);
    std::int64_t start = framesAt(startSeconds);
    if (loop_) start %= lengthFrames_;
    // Notes still held at the start are taken up there, as a player would hear them on; a drum hit
    // before the start has been heard already.
    std::array<std::array<std::uint8_t, 128>, 16> held{};
    const auto& messages = piece_->messages;
    while (next_ < messages.size() && framesAt(messages[next_].seconds) < start) {
        const MidiMessage& message = messages[next_++];
        const int kind = message.status & 0xF0;
        if (kind == 0x90 || kind == 0x80) {
            held[message.status & 15][message.data1] = kind == 0x90 ? message.data2 : 0;
        } else if (kind != 0xA0) {
            send(message);
        }
    }
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        if (channel == DrumChannel) continue;
        for (std::uint8_t key = 0; key < 128; ++key) {
            if (held[channel][key] > 0) send({0, static_cast<std::uint8_t>(0x90 | channel), key, held[channel][key]});
        }
    }
    position_ = start;
}

MidiSequencer::~MidiSequencer() {
    for (int i = 0; i < 16; ++i) fluid_synth_all_notes_off(synth_, block_ * 16 + i);
}

bool MidiSequencer::playing() const { return loop_ || next_ < piece_->messages.size(); }

// At the end of a looping piece's last pass: the next pass begins where this one ends.
bool MidiSequencer::wrapAtEnd() {
    if (!loop_ || next_ < piece_->messages.size() || position_ < lengthFrames_) return false;
    position_ %= lengthFrames_;
    next_ = 0;
    return true;
}

int MidiSequencer::sendDue(int frames) {
    const auto& messages = piece_->messages;
    bool wrapped = false;  // once a call at most, however short the piece
    for (;;) {
        if (next_ == messages.size()) {
            if (!wrapped && wrapAtEnd()) {
                wrapped = true;
                continue;
            }
            break;
        }
        if (framesAt(messages[next_].seconds) >= position_ + SynthBlockFrames) break;
        send(messages[next_]);
        ++next_;
    }
    std::int64_t due = frames;
    if (next_ < messages.size()) {
        due = framesAt(messages[next_].seconds) - position_;
    } else if (loop_) {
        due = lengthFrames_ - position_;
    }
    // Whole synthesizer blocks, so that the next message falls within the first block of a later call.
    due = std::max<std::int64_t>(SynthBlockFrames, due / SynthBlockFrames * SynthBlockFrames);
    return static_cast<int>(std::min<std::int64_t>(due, frames));
}

void MidiSequencer::send(const MidiMessage& message) {
    const int inBlock = message.status & 15;
    const int channel = block_ * 16 + inBlock;
    bool& named = instrumentNamed_[static_cast<std::size_t>(inBlock)];
    switch (message.status & 0xF0) {
        case 0x80:
            fluid_synth_noteoff(synth_, channel, message.data1);
            break;
        case 0x90:
            // A channel takes its instrument when the piece names one; one that plays a note without
            // naming any gets the first instrument then. So the SoundFont's samples load only for the
            // instruments that a piece really plays.
            if (!named && message.data2 > 0) {
                fluid_synth_program_change(synth_, channel, 0);
                named = true;
            }
            fluid_synth_noteon(synth_, channel, message.data1, message.data2);
            break;
        case 0xA0:
            fluid_synth_key_pressure(synth_, channel, message.data1, message.data2);
            break;
        case 0xB0:
            fluid_synth_cc(synth_, channel, message.data1, message.data2);
            break;
        case 0xC0:
            named = true;
            fluid_synth_program_change(synth_, channel, message.data1);
            break;
        case 0xD0:
            fluid_synth_channel_pressure(synth_, channel, message.data1);
            break;
        case 0xE0:
            fluid_synth_pitch_bend(synth_, channel, message.data1 | (message.data2 << 7));
            break;
        default:
            break;
    }
}

void renderSequenced(fluid_synth_t* synth, std::span<const std::unique_ptr<MidiSequencer>> sequencers,
                     FadedTails* tails, float* out, int frames) {
    int done = 0;
    while (done < frames) {
        int chunk = frames - done;
        for (const auto& sequencer : sequencers) {
            if (sequencer) chunk = std::min(chunk, sequencer->sendDue(frames - done));
        }
        float* at = out + 2 * static_cast<std::ptrdiff_t>(done);
        fluid_synth_write_float(synth, chunk, at, 0, 2, at, 1, 2);
        for (const auto& sequencer : sequencers) {
            if (sequencer) sequencer->advance(chunk);
        }
        done += chunk;
    }
    if (tails != nullptr) tails->afterRendering(synth, frames);
}

}  // namespace vy::platform
