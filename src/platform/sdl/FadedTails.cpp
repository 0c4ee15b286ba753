#include "platform/sdl/FadedTails.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SynthSettings.h"

namespace vy::platform {

namespace {

constexpr double ReleaseRangeDecibels = 96;  // a release falls this far in its release time
constexpr float ShortestRelease = -7200;     // timecents, the least the synthesizer takes
constexpr float Silence = 1440;              // centibels of attenuation, the most there is

// Seconds of the voice's release: the time its volume takes to fall ReleaseRangeDecibels.
double releaseSeconds(fluid_voice_t* voice) {
    const double timecents = std::clamp<double>(fluid_voice_gen_get(voice, GEN_VOLENVRELEASE), ShortestRelease, 8000);
    return std::exp2(timecents / 1200);
}

bool letGo(fluid_voice_t* voice) {
    return fluid_voice_is_playing(voice) != 0 && fluid_voice_is_on(voice) == 0 &&
           fluid_voice_is_sustained(voice) == 0 && fluid_voice_is_sostenuto(voice) == 0;
}

// The synthesizer moves a voice's volume to a new level across one block, so this fades it out
// without a click.
void silence(fluid_voice_t* voice) {
    fluid_voice_gen_set(voice, GEN_ATTENUATION, Silence);
    fluid_voice_update_param(voice, GEN_ATTENUATION);
}

// A release cut shorter than the time it has already run ends the voice at the next block.
void end(fluid_voice_t* voice) {
    fluid_voice_gen_set(voice, GEN_VOLENVRELEASE, ShortestRelease);
    fluid_voice_update_param(voice, GEN_VOLENVRELEASE);
}

int keyOf(fluid_voice_t* voice) { return fluid_voice_get_channel(voice) * 128 + fluid_voice_get_key(voice); }

}  // namespace

bool FadedTails::maskedByNewerNote(fluid_voice_t* voice) const {
    const int key = keyOf(voice);
    // The last entry of the key's run holds its newest note.
    const auto after = std::upper_bound(notes_.begin(), notes_.end(), Newest{key, ~0U, 0});
    if (after == notes_.begin()) return false;
    const Newest& newest = *std::prev(after);
    return newest.key == key && newest.note > fluid_voice_get_id(voice) &&
           newest.velocity >= fluid_voice_get_actual_velocity(voice);
}

void FadedTails::afterRendering(fluid_synth_t* synth, int frames) {
    now_ += frames;
    const auto capacity = static_cast<std::size_t>(std::max(1, fluid_synth_get_polyphony(synth)));
    if (voices_.size() != capacity + 1) {
        voices_.assign(capacity + 1, nullptr);
        released_.reserve(capacity);
        stillReleased_.reserve(capacity);
        notes_.reserve(capacity);
    }
    std::fill(voices_.begin(), voices_.end(), nullptr);
    fluid_synth_get_voicelist(synth, voices_.data(), static_cast<int>(capacity), -1);
    notes_.clear();
    for (fluid_voice_t* voice : voices_) {
        if (voice == nullptr) break;
        notes_.push_back({keyOf(voice), fluid_voice_get_id(voice), fluid_voice_get_actual_velocity(voice)});
    }
    std::sort(notes_.begin(), notes_.end());
    stillReleased_.clear();
    for (fluid_voice_t* voice : voices_) {
        if (voice == nullptr) break;
        if (!letGo(voice)) continue;
        if (fluid_voice_gen_get(voice, GEN_ATTENUATION) >= Silence) {
            end(voice);  // faded out during the block just rendered
            continue;
        }
        // The voices of one note share its number; the same voice may later serve another note.
        const unsigned int note = fluid_voice_get_id(voice);
        const auto known = std::find_if(released_.begin(), released_.end(),
                                        [&](const Released& r) { return r.voice == voice && r.note == note; });
        const std::int64_t since = known == released_.end() ? now_ : known->since;
        const double fallen =
            ReleaseRangeDecibels * static_cast<double>(now_ - since) / SynthSampleRate / releaseSeconds(voice);
        if (fallen >= (maskedByNewerNote(voice) ? maskedDecibels_ : decibels_)) {
            silence(voice);
            continue;
        }
        stillReleased_.push_back({voice, note, since});
    }
    std::swap(released_, stillReleased_);
}

}  // namespace vy::platform
