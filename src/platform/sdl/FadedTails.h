#pragma once
// Ends the voices that have faded out of hearing. A released note's volume falls by the same number
// of decibels every second until it is 96 dB down, and the synthesizer renders it all that time:
// in a piece of quick string notes most voices are such tails, costing as much as the notes heard.
// A voice ends here once it has fallen far enough below its level when the note was let go (the
// game's choice is in SynthChoices): below the music still playing, and with the reverb still
// ringing, the rest is not heard. A tail under a newer note of the same key on its channel, struck
// at least as hard, is masked by it, the same sound louder, and ends sooner: a string tremolo
// otherwise keeps a dozen tails of every key it repeats.
#include <fluidsynth.h>

#include <cstdint>
#include <vector>

namespace vy::platform {

class FadedTails {
public:
    FadedTails(double decibels, double maskedDecibels) : decibels_(decibels), maskedDecibels_(maskedDecibels) {}

    // After `frames` more were rendered: ends the voices faded far enough. Called from the thread
    // that renders, between renderings.
    void afterRendering(fluid_synth_t* synth, int frames);

private:
    struct Released {
        const fluid_voice_t* voice;
        unsigned int note;
        std::int64_t since;  // the first frame it was seen let go
    };
    // The newest note sounding on a key of a channel.
    struct Newest {
        int key;  // channel * 128 + key
        unsigned int note;
        int velocity;
        bool operator<(const Newest& other) const { return key != other.key ? key < other.key : note < other.note; }
    };
    bool maskedByNewerNote(fluid_voice_t* voice) const;

    double decibels_;
    double maskedDecibels_;
    std::int64_t now_ = 0;  // frames rendered
    std::vector<fluid_voice_t*> voices_;
    std::vector<Released> released_, stillReleased_;
    std::vector<Newest> notes_;  // every voice's, ordered
};

}  // namespace vy::platform
