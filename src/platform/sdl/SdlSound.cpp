/*
 * Plays MIDI pieces, wave files and a short beep through one SDL audio device. The public methods
 * change per-channel records under the audio device's lock, and the device callback mixes from
 * those records: synthesizer output first, then waves, then beeps, then a clamp. A background
 * thread looks for a SoundFont and hands a ready synthesizer to the mixer; pieces started before
 * that wait in their channel and begin at the handover. Files are read and decoded before the lock
 * is taken, so slow disk work does not hold up the callback. Without an audio device the methods
 * still work but make no sound.
 */
#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <thread>
#include <vector>

#include "base/MidiFile.h"
#include "platform/sdl/MidiSequencer.h"
#include "platform/sdl/QuietSoundLibraries.h"
#include "platform/sdl/SynthSettings.h"

namespace vy::platform {

namespace {

constexpr int SampleRate = SynthSampleRate;
constexpr int MidiBlocks = SynthMidiBlocks;
// Counted in sample frames, so two seconds whatever the sample rate.
constexpr int IdleFramesBeforeRest = SampleRate * 2;  // reverb tails ring out before the synth rests
constexpr double BeepSeconds = 0.08;
constexpr double BeepHertz = 880;
constexpr double BeepFadeSeconds = 0.01;
constexpr float BeepLevel = 0.2f;

const char* const UsualSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// The overload taking an error code does not throw, so a path that cannot be examined simply
// counts as no file.
bool isFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// A file that cannot be opened gives an empty vector, not an exception; the caller has to cope
// with empty data.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The samples of the beep: a sine with raised-cosine fades, starting and ending at zero.
std::vector<float> beepTone() {
    const int frames = static_cast<int>(BeepSeconds * SampleRate);
    const int fade = static_cast<int>(BeepFadeSeconds * SampleRate);
    std::vector<float> tone(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double envelope = 1;
        const int fromEdge = std::min(i, frames - 1 - i);
        // The distance to the nearer end drives both fades. At distance 0 the factor is 0.5 - 0.5
        // * cos(0) = 0, halfway through the fade it is 0.5, and from the full fade length on it
        // stays 1. Without this the tone would start and stop with a click.
        if (fromEdge < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / fade);
        tone[static_cast<std::size_t>(i)] =
            static_cast<float>(BeepLevel * envelope * std::sin(2 * std::numbers::pi * BeepHertz * i / SampleRate));
    }
    return tone;
}

}  // namespace

struct SdlSound::State {
    struct Channel {
        // -1 means no block. Otherwise sequencers[block] belongs to this channel alone;
        // takeBlock() and stopLocked() keep it so.
        int block = -1;  // the block of synthesizer channels its MIDI piece plays in
        // A MIDI piece started before the SoundFont was ready.
        std::shared_ptr<const MidiPiece> pending;
        bool pendingLoop = false;
        double pendingStart = 0;
        std::shared_ptr<const std::vector<float>> wave;  // interleaved stereo at SampleRate
        // The next frame to mix, counted in stereo pairs: frame n is at samples 2n and 2n + 1.
        std::size_t waveFrame = 0;
        bool waveLoop = false;
    };

    // Holds the audio device's lock: the mixing callback does not run meanwhile.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    bool audioStarted = false;
    SDL_AudioDeviceID device = 0;
    fluid_settings_t* settings = nullptr;
    std::thread loader;

    // Under the audio lock.
    fluid_synth_t* synth = nullptr;
    std::map<int, Channel> channels;
    // Indexed by block; a null entry marks the block as free.
    std::array<std::unique_ptr<MidiSequencer>, MidiBlocks> sequencers;
    // The value of blockUses when the block was last taken, 0 if it never was. It is written at
    // the start of a piece, not at its end.
    std::array<std::uint64_t, MidiBlocks> blockLastUsed{};
    FadedTails tails{SynthChoices{}.tailDecibels, SynthChoices{}.maskedTailDecibels};
    std::uint64_t blockUses = 0;
    // Starts at the limit, so a new synthesizer rests until a piece runs or a voice sounds.
    int idleFrames = IdleFramesBeforeRest;
    std::vector<std::size_t> beeps;  // frames of the tone played so far, one entry a beep

    // Main thread only.
    int nextChannel = 1;
    // Filled before the device opens and not changed afterwards, which lets the callback read it
    // too.
    std::vector<float> tone = beepTone();
    // Decoded waves by path, kept until the object goes. Since this map holds a reference as well,
    // a channel dropping its wave inside the callback does not free the samples there.
    std::map<std::string, std::shared_ptr<const std::vector<float>>> waves;
    std::map<std::string, std::shared_ptr<const MidiPiece>> pieces;
    std::set<std::string> reportedFiles;

    // Guards searched and soundFont, which the loader thread writes and waitForSoundFont() reads.
    std::mutex searchMutex;
    std::condition_variable searchEnded;
    bool searched = false;
    std::string soundFont;
    // These three are atomic because they cross threads without a lock: the loader sets the first,
    // and the callback reads the gains while setVolumes() may be writing them.
    std::atomic<bool> noSoundFont = false;
    std::atomic<float> musicGain = 1.0f;
    std::atomic<float> effectsGain = 1.0f;

    static void callback(void* user, Uint8* stream, int length) {
        // SDL gives the length in bytes, and a stereo frame of two floats takes 8 of them: 4096
        // bytes are 512 frames.
        static_cast<State*>(user)->mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
    }

    // Runs on SDL's audio thread with the device lock held by SDL, so it must not take long. It
    // has to fill all 2 * frames samples, since the buffer's earlier content is not to be relied
    // on.
    void mix(float* out, int frames) {
        const float effects = effectsGain;
        bool rendered = false;
        if (synth != nullptr) {
            if (anyPieceRunning() || fluid_synth_get_active_voice_count(synth) > 0) {
                idleFrames = 0;
            } else {
                // Capped at the limit, so that a long silence cannot overflow the counter.
                idleFrames = std::min(idleFrames + frames, IdleFramesBeforeRest);
            }
            // The synthesizer writes every sample of the block; while it rests the block is silence.
            if (idleFrames < IdleFramesBeforeRest) {
                renderSequenced(synth, sequencers, &tails, out, frames);
                // Applied before waves and beeps are added, so the music volume leaves them alone.
                if (const float gain = musicGain; gain != 1.0f) {
                    for (int i = 0; i < 2 * frames; ++i) out[i] *= gain;
                }
                rendered = true;
            }
        }
        if (!rendered) std::fill_n(out, 2 * frames, 0.0f);
        for (auto& [id, channel] : channels) {
            if (!channel.wave) continue;
            const std::vector<float>& samples = *channel.wave;
            const std::size_t total = samples.size() / 2;
            for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
                // Checked before each read, so a start position at the very end is handled too. A
                // looping wave wraps to frame 0 in the middle of the buffer without a gap; an
                // empty one is dropped even when looping, as there would be no frame 0 to read.
                if (channel.waveFrame >= total) {
                    if (!channel.waveLoop || total == 0) {
                        channel.wave.reset();
                        break;
                    }
                    channel.waveFrame = 0;
                }
                out[2 * i] += effects * samples[2 * channel.waveFrame];
                out[2 * i + 1] += effects * samples[2 * channel.waveFrame + 1];
                ++channel.waveFrame;
            }
        }
        // Each beep keeps its own position, so beeps that overlap add up rather than cut each
        // other off.
        for (std::size_t& played : beeps) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(frames) && played < tone.size(); ++i, ++played) {
                out[2 * i] += effects * tone[played];
                out[2 * i + 1] += effects * tone[played];
            }
        }
        std::erase_if(beeps, [&](std::size_t played) { return played >= tone.size(); });
        // Sources are summed without scaling, so the total can leave the range: 0.8 + 0.5 becomes
        // 1.0 here.
        for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    // Whether a piece still has messages to send. Only for letting the synthesizer rest when nothing
    // sounds; when a piece ends is the media player's business.
    bool anyPieceRunning() const {
        return std::any_of(sequencers.begin(), sequencers.end(), [](const auto& s) { return s && s->playing(); });
    }

    // A free block, the one left longest ago (its last notes ring out the longest); when every block
    // plays, the one started longest ago is taken from its channel.
    int takeBlock() {
        int best = 0;
        for (int block = 0; block < MidiBlocks; ++block) {
            const bool free = !sequencers[block];
            const bool bestFree = !sequencers[best];
            // A free block beats a busy one; between equals the older stamp wins. With stamps 5,
            // 3, 4 and block 1 playing, block 0 leads at first, block 1 loses for being busy, and
            // block 2 wins with 4 < 5. Blocks never used have stamp 0 and so go first.
            const bool better = free == bestFree ? blockLastUsed[block] < blockLastUsed[best] : free;
            if (better) best = block;
        }
        if (sequencers[best]) {
            for (auto& [id, channel] : channels) {
                // The old owner must forget the block, or stopping that channel later would end
                // the piece that has taken it over.
                if (channel.block == best) channel.block = -1;
            }
            sequencers[best].reset();
        }
        blockLastUsed[best] = ++blockUses;
        return best;
    }

    // Needs the audio lock, a synthesizer, and a channel that holds no block: a block still held
    // would keep its sequencer with no channel left to stop it.
    void startMidiLocked(Channel& channel, std::shared_ptr<const MidiPiece> piece, bool loop, double startSeconds) {
        channel.block = takeBlock();
        sequencers[channel.block] =
            std::make_unique<MidiSequencer>(synth, channel.block, std::move(piece), loop, startSeconds);
    }

    // Needs the audio lock. Harmless on a channel that plays nothing, and it also cancels a piece
    // still waiting for the SoundFont.
    void stopLocked(Channel& channel) {
        channel.pending.reset();
        channel.wave.reset();
        if (channel.block >= 0) sequencers[channel.block].reset();
        channel.block = -1;
    }

    // The piece of a MIDI file, read once; a file that cannot be read is told once.
    std::shared_ptr<const MidiPiece> readPiece(const std::string& path) {
        // Only successes are cached. A bad file is read again at each attempt, while reportedFiles
        // keeps the message to one per path.
        if (auto found = pieces.find(path); found != pieces.end()) return found->second;
        try {
            auto piece = std::make_shared<const MidiPiece>(readMidi(readFile(path)));
            pieces[path] = piece;
            return piece;
        } catch (const MidiFormatError& fault) {
            if (reportedFiles.insert(path).second) {
                std::cerr << "veyrune: " << path << ": cannot play this MIDI file (" << fault.what() << ")\n";
            }
            return nullptr;
        }
    }

    // Turns a WAVE file into interleaved stereo floats at SampleRate, the form mix() adds up
    // directly, and caches them by path. Returns null on failure.
    std::shared_ptr<const std::vector<float>> decodeWave(const std::string& path) {
        if (auto found = waves.find(path); found != waves.end()) return found->second;
        SDL_AudioSpec wave;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) == nullptr) {
            if (reportedFiles.insert(path).second) {
                std::cerr << "veyrune: " << path << ": cannot play this WAVE file (" << SDL_GetError() << ")\n";
            }
            return nullptr;
        }
        SDL_AudioCVT conversion;
        // Negative means the format cannot be converted, 0 that the data already has the wanted
        // form, and a positive value that SDL_ConvertAudio has to run.
        const int needed =
            SDL_BuildAudioCVT(&conversion, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, 2, SampleRate);
        if (needed < 0) {
            SDL_FreeWAV(buffer);
            if (reportedFiles.insert(path).second) {
                std::cerr << "veyrune: " << path << ": cannot convert this WAVE file (" << SDL_GetError() << ")\n";
            }
            return nullptr;
        }
        // SDL converts in place and may need more room on the way than the source takes: 1000
        // bytes with len_mult 4 need a buffer of 4000.
        std::vector<Uint8> work(static_cast<std::size_t>(length) *
                                static_cast<std::size_t>(std::max(1, conversion.len_mult)));
        std::memcpy(work.data(), buffer, length);
        SDL_FreeWAV(buffer);
        std::size_t converted = length;
        if (needed > 0) {
            conversion.buf = work.data();
            conversion.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&conversion) != 0) return nullptr;
            converted = static_cast<std::size_t>(conversion.len_cvt);
        }
        // Whole floats only: 8002 converted bytes give 2000 samples, which are 1000 stereo frames.
        auto samples = std::make_shared<std::vector<float>>(converted / sizeof(float));
        std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
        waves[path] = samples;
        return samples;
    }

    // The background search: the first SoundFont that loads is published to the mixer.
    void loadSoundFont(const std::string& given) {
        std::vector<std::string> candidates;
        if (!given.empty()) {
            if (isFile(given)) {
                candidates.push_back(given);
            } else {
                std::cerr << "veyrune: SoundFont " << given << " not found; trying the usual ones\n";
            }
        }
        char* fallback = nullptr;
        if (fluid_settings_dupstr(settings, "synth.default-soundfont", &fallback) == FLUID_OK && fallback != nullptr) {
            if (isFile(fallback)) candidates.emplace_back(fallback);
            fluid_free(fallback);
        }
        for (const char* usual : UsualSoundFonts) {
            if (isFile(usual)) candidates.emplace_back(usual);
        }

        std::string loaded;
        for (const std::string& path : candidates) {
            // Done for each candidate before its synthesizer is made, because the synthesizer is
            // created from these settings.
            chooseSampleLoading(settings, path);
            fluid_synth_t* candidate = newGameSynth(settings);
            if (candidate == nullptr) break;
            // No instrument is chosen for the channels yet: each piece chooses its own.
            if (fluid_synth_sfload(candidate, path.c_str(), 0) == FLUID_FAILED) {
                std::cerr << "veyrune: cannot load the SoundFont " << path << "\n";
                delete_fluid_synth(candidate);
                continue;
            }
            // Taken only after the slow loading is over. Setting synth and starting the waiting
            // pieces under one lock leaves no gap for play(): it either leaves a pending piece
            // that this loop finds, or sees the synthesizer and starts the piece itself.
            Lock lock(device);
            synth = candidate;
            for (auto& [id, channel] : channels) {
                if (!channel.pending) continue;
                startMidiLocked(channel, std::move(channel.pending), channel.pendingLoop, channel.pendingStart);
                channel.pending.reset();
            }
            loaded = path;
            std::cerr << "veyrune: music through the SoundFont " << path << "\n";
            break;
        }
        if (loaded.empty()) {
            // Set before searched, so that whoever returns from waitForSoundFont() gets the final
            // answer from audible().
            noSoundFont = true;
            std::cerr << "veyrune: no General MIDI SoundFont found (install timgm6mb-soundfont, or name one with "
                         "--soundfont FILE); music plays silently\n";
        }
        std::lock_guard guard(searchMutex);
        soundFont = loaded;
        searched = true;
        searchEnded.notify_all();
    }
};

// Failure to get sound does not throw: a message is printed and device stays 0, which the other
// methods test for.
SdlSound::SdlSound(std::string soundFont, bool verbose) : state_(std::make_unique<State>()) {
    State& s = *state_;
    if (!verbose) quietSoundLibraries();
    // Marks the search as ended although none ran; otherwise waitForSoundFont() would block
    // forever. Nobody can be waiting yet, so no notification is needed.
    auto silent = [&](const std::string& why) {
        std::cerr << "veyrune: " << why << "; the game plays silently\n";
        std::lock_guard guard(s.searchMutex);
        s.searched = true;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(std::string("no sound (") + SDL_GetError() + ")");
        return;
    }
    s.audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = SoundDeviceFrames;
    wanted.callback = &State::callback;
    wanted.userdata = &s;
    SDL_AudioSpec obtained{};
    // The final 0 allows no deviation from the wanted format. SDL converts for the hardware if
    // necessary, so mix() can count on stereo floats at SampleRate.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (s.device == 0) {
        silent(std::string("no sound device (") + SDL_GetError() + ")");
        return;
    }

    s.settings = newSynthSettings();
    // SDL opens devices paused; this starts the callback, which gives silence until there is
    // something to play.
    SDL_PauseAudioDevice(s.device, 0);
    // Started last, because the loader uses both the device and the settings.
    s.loader = std::thread([&s, given = std::move(soundFont)] { s.loadSoundFont(given); });
}

SdlSound::~SdlSound() {
    State& s = *state_;
    // The order matters. The loader uses the device lock and the settings, so it must finish
    // first; the device closes before anything the callback reads is freed; sequencers go before
    // the synthesizer they were given, and the synthesizer before its settings.
    if (s.loader.joinable()) s.loader.join();
    if (s.device != 0) SDL_CloseAudioDevice(s.device);  // the callback no longer runs after this
    for (auto& sequencer : s.sequencers) sequencer.reset();
    if (s.synth != nullptr) delete_fluid_synth(s.synth);
    if (s.settings != nullptr) delete_fluid_settings(s.settings);
    if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Ids count up from 1 and are not reused, so a stale id cannot reach a newer channel. An id is
// given out even without a device.
int SdlSound::openChannel() {
    const int id = state_->nextChannel++;
    if (state_->device != 0) {
        State::Lock lock(state_->device);
        state_->channels[id];
    }
    return id;
}

void SdlSound::closeChannel(int channel) {
    State& s = *state_;
    if (s.device == 0) return;
    State::Lock lock(s.device);
    if (auto found = s.channels.find(channel); found != s.channels.end()) {
        s.stopLocked(found->second);
        s.channels.erase(found);
    }
}

// Replaces whatever the channel was playing; an unknown channel is ignored. If the file cannot be
// used, the old sound stops all the same and the channel stays silent.
void SdlSound::play(int channel, const std::string& path, SoundKind kind, bool loop, double startSeconds) {
    State& s = *state_;
    if (s.device == 0) return;
    std::shared_ptr<const MidiPiece> piece;
    std::shared_ptr<const std::vector<float>> wave;
    if (kind == SoundKind::Midi) {
        piece = s.readPiece(path);
    } else {
        wave = s.decodeWave(path);
    }
    State::Lock lock(s.device);
    auto found = s.channels.find(channel);
    if (found == s.channels.end()) return;
    State::Channel& target = found->second;
    s.stopLocked(target);
    if (kind == SoundKind::Midi) {
        if (!piece) return;
        // The loader sets synth under the same lock, so this test cannot go stale before the piece
        // is started or left pending.
        if (s.synth != nullptr) {
            s.startMidiLocked(target, std::move(piece), loop, startSeconds);
        } else {
            target.pending = std::move(piece);
            target.pendingLoop = loop;
            target.pendingStart = startSeconds;
        }
    } else if (wave) {
        target.wave = wave;
        target.waveLoop = loop;
        // A negative start counts as 0 and one past the end is cut to the frame count. From there
        // mix() drops the wave, or begins again at frame 0 if it loops.
        target.waveFrame =
            std::min(wave->size() / 2, static_cast<std::size_t>(std::max(0.0, startSeconds) * SampleRate));
    }
}

void SdlSound::stop(int channel) {
    State& s = *state_;
    if (s.device == 0) return;
    State::Lock lock(s.device);
    if (auto found = s.channels.find(channel); found != s.channels.end()) s.stopLocked(found->second);
}

// Percentages outside 0 to 100 are clamped: 25 gives a gain of 0.25, 150 gives 1. The effects gain
// covers both waves and beeps.
void SdlSound::setVolumes(int music, int effects) {
    state_->musicGain = static_cast<float>(std::clamp(music, 0, 100)) / 100.0f;
    state_->effectsGain = static_cast<float>(std::clamp(effects, 0, 100)) / 100.0f;
}

// Stops the callback itself, so music, waves and beeps keep their positions and go on from there.
void SdlSound::setPaused(bool paused) {
    if (state_->device != 0) SDL_PauseAudioDevice(state_->device, paused ? 1 : 0);
}

// True from the moment the device is open, even while the search still runs; it turns false if the
// search ends without a SoundFont.
bool SdlSound::audible() const { return state_->device != 0 && !state_->noSoundFont; }

void SdlSound::beep() {
    State& s = *state_;
    if (s.device == 0) return;
    State::Lock lock(s.device);
    s.beeps.push_back(0);
}

// Blocks until the search has ended and returns the path of the loaded SoundFont, empty if there
// is none. The predicate makes a call after the end return at once.
std::string SdlSound::waitForSoundFont() {
    State& s = *state_;
    std::unique_lock guard(s.searchMutex);
    s.searchEnded.wait(guard, [&] { return s.searched; });
    return s.soundFont;
}

}  // namespace vy::platform
