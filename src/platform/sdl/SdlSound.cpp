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

#include "platform/sdl/MidiSeek.h"
#include "platform/sdl/QuietSoundLibraries.h"
#include "platform/sdl/SynthSettings.h"

namespace vy::platform {

namespace {

constexpr int SampleRate = SynthSampleRate;
constexpr int MidiBlocks = SynthMidiBlocks;
constexpr int IdleFramesBeforeRest = SampleRate * 2;  // reverb tails ring out before the synth rests
constexpr double BeepSeconds = 0.08;
constexpr double BeepHertz = 880;
constexpr double BeepFadeSeconds = 0.01;
constexpr float BeepLevel = 0.2f;

const char* const UsualSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

bool isFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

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
        if (fromEdge < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / fade);
        tone[static_cast<std::size_t>(i)] =
            static_cast<float>(BeepLevel * envelope * std::sin(2 * std::numbers::pi * BeepHertz * i / SampleRate));
    }
    return tone;
}

// Where a player's events go: its own block of sixteen channels in the shared synthesizer.
// A channel takes its instrument when the piece names one; one that plays a note without naming
// any gets the first instrument then. So the SoundFont's samples load only for the instruments a
// piece really plays (a large SoundFont's piano alone holds tens of megabytes).
struct MidiRoute {
    fluid_synth_t* synth = nullptr;
    int block = 0;
    std::array<bool, 16> instrumentNamed{};
};

void resetBlock(MidiRoute& route) {
    for (int i = 0; i < 16; ++i) {
        const int channel = route.block * 16 + i;
        fluid_synth_t* synth = route.synth;
        fluid_synth_all_notes_off(synth, channel);
        fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
        fluid_synth_cc(synth, channel, 0, 0);    // bank select
        fluid_synth_cc(synth, channel, 32, 0);
        fluid_synth_cc(synth, channel, 7, 100);   // volume
        fluid_synth_cc(synth, channel, 10, 64);   // pan
        fluid_synth_cc(synth, channel, 11, 127);  // expression
        fluid_synth_pitch_bend(synth, channel, 8192);
        route.instrumentNamed[static_cast<std::size_t>(i)] = false;
    }
}

int routeEvent(void* data, fluid_midi_event_t* event) {
    auto& route = *static_cast<MidiRoute*>(data);
    fluid_synth_t* synth = route.synth;
    const int inBlock = fluid_midi_event_get_channel(event) & 15;
    const int channel = route.block * 16 + inBlock;
    bool& named = route.instrumentNamed[static_cast<std::size_t>(inBlock)];
    switch (fluid_midi_event_get_type(event)) {
        case 0x80:
            return fluid_synth_noteoff(synth, channel, fluid_midi_event_get_key(event));
        case 0x90:
            if (!named && fluid_midi_event_get_velocity(event) > 0) {
                fluid_synth_program_change(synth, channel, 0);
                named = true;
            }
            return fluid_synth_noteon(synth, channel, fluid_midi_event_get_key(event),
                                      fluid_midi_event_get_velocity(event));
        case 0xA0:
            return fluid_synth_key_pressure(synth, channel, fluid_midi_event_get_key(event),
                                            fluid_midi_event_get_value(event));
        case 0xB0:
            return fluid_synth_cc(synth, channel, fluid_midi_event_get_control(event),
                                  fluid_midi_event_get_value(event));
        case 0xC0:
            named = true;
            return fluid_synth_program_change(synth, channel, fluid_midi_event_get_program(event));
        case 0xD0:
            return fluid_synth_channel_pressure(synth, channel, fluid_midi_event_get_program(event));
        case 0xE0:
            return fluid_synth_pitch_bend(synth, channel, fluid_midi_event_get_pitch(event));
        case 0xFF:
            resetBlock(route);
            return FLUID_OK;  // system reset: of this block only
        default:
            return FLUID_OK;  // system exclusive would reach every block; this game's music needs none
    }
}

}  // namespace

struct SdlSound::State {
    struct Channel {
        fluid_player_t* player = nullptr;
        std::unique_ptr<MidiRoute> route;
        // A MIDI piece started before the SoundFont was ready.
        bool pending = false;
        std::vector<std::uint8_t> pendingMidi;
        bool pendingLoop = false;
        double pendingStart = 0;
        std::shared_ptr<const std::vector<float>> wave;  // interleaved stereo at SampleRate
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
    std::array<bool, MidiBlocks> blockInUse{};
    std::array<std::uint64_t, MidiBlocks> blockLastUsed{};
    std::uint64_t blockUses = 0;
    int idleFrames = IdleFramesBeforeRest;
    std::vector<std::size_t> beeps;  // frames of the tone played so far, one entry a beep

    // Main thread only.
    int nextChannel = 1;
    std::vector<float> tone = beepTone();
    std::map<std::string, std::shared_ptr<const std::vector<float>>> waves;
    std::set<std::string> reportedWaves;

    std::mutex searchMutex;
    std::condition_variable searchEnded;
    bool searched = false;
    std::string soundFont;
    std::atomic<bool> noSoundFont = false;
    std::atomic<float> musicGain = 1.0f;
    std::atomic<float> effectsGain = 1.0f;

    static void callback(void* user, Uint8* stream, int length) {
        static_cast<State*>(user)->mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
    }

    void mix(float* out, int frames) {
        const float effects = effectsGain;
        bool rendered = false;
        if (synth != nullptr) {
            if (anyPlayerRunning() || fluid_synth_get_active_voice_count(synth) > 0) {
                idleFrames = 0;
            } else {
                idleFrames = std::min(idleFrames + frames, IdleFramesBeforeRest);
            }
            // The synthesizer writes every sample of the block; while it rests the block is silence.
            if (idleFrames < IdleFramesBeforeRest) {
                fluid_synth_write_float(synth, frames, out, 0, 2, out, 1, 2);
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
        for (std::size_t& played : beeps) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(frames) && played < tone.size(); ++i, ++played) {
                out[2 * i] += effects * tone[played];
                out[2 * i + 1] += effects * tone[played];
            }
        }
        std::erase_if(beeps, [&](std::size_t played) { return played >= tone.size(); });
        for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    // Whether a player still has events to send. Only for letting the synthesizer rest when nothing
    // sounds; when a piece ends is the media player's business.
    bool anyPlayerRunning() const {
        for (const auto& [id, channel] : channels) {
            if (channel.player != nullptr && fluid_player_get_status(channel.player) == FLUID_PLAYER_PLAYING)
                return true;
        }
        return false;
    }

    int takeBlock() {
        int best = 0;
        for (int block = 0; block < MidiBlocks; ++block) {
            const bool better =
                blockInUse[block] == blockInUse[best] ? blockLastUsed[block] < blockLastUsed[best] : !blockInUse[block];
            if (better) best = block;
        }
        blockInUse[best] = true;
        blockLastUsed[best] = ++blockUses;
        return best;
    }

    void startMidiLocked(Channel& channel, const std::vector<std::uint8_t>& midi, bool loop, double startSeconds) {
        const int block = takeBlock();
        channel.route = std::make_unique<MidiRoute>(MidiRoute{synth, block, {}});
        resetBlock(*channel.route);
        channel.player = new_fluid_player(synth);
        if (channel.player == nullptr) return;
        fluid_player_set_playback_callback(channel.player, routeEvent, channel.route.get());
        fluid_player_add_mem(channel.player, midi.data(), midi.size());
        fluid_player_set_loop(channel.player, loop ? -1 : 1);
        // The seek waits for the player's first tick, so no note before it sounds. Asked before the
        // player plays, it corrupts the heap when the player is deleted.
        fluid_player_play(channel.player);
        if (startSeconds > 0)
            fluid_player_seek(channel.player, static_cast<int>(midiTickAtSeconds(midi, startSeconds)));
    }

    void stopLocked(Channel& channel) {
        channel.pending = false;
        channel.pendingMidi.clear();
        channel.wave.reset();
        if (channel.player != nullptr) {
            delete_fluid_player(channel.player);
            channel.player = nullptr;
            const int block = channel.route->block;
            for (int i = 0; i < 16; ++i) fluid_synth_all_notes_off(synth, block * 16 + i);
            blockInUse[block] = false;
        }
        channel.route.reset();
    }

    std::shared_ptr<const std::vector<float>> decodeWave(const std::string& path) {
        if (auto found = waves.find(path); found != waves.end()) return found->second;
        SDL_AudioSpec wave;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) == nullptr) {
            if (reportedWaves.insert(path).second) {
                std::cerr << "veyrune: " << path << ": cannot play this WAVE file (" << SDL_GetError() << ")\n";
            }
            return nullptr;
        }
        SDL_AudioCVT conversion;
        const int needed =
            SDL_BuildAudioCVT(&conversion, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, 2, SampleRate);
        if (needed < 0) {
            SDL_FreeWAV(buffer);
            if (reportedWaves.insert(path).second) {
                std::cerr << "veyrune: " << path << ": cannot convert this WAVE file (" << SDL_GetError() << ")\n";
            }
            return nullptr;
        }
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
            fluid_synth_t* candidate = newGameSynth(settings);
            if (candidate == nullptr) break;
            // No instrument is chosen for the channels yet: each piece chooses its own.
            if (fluid_synth_sfload(candidate, path.c_str(), 0) == FLUID_FAILED) {
                std::cerr << "veyrune: cannot load the SoundFont " << path << "\n";
                delete_fluid_synth(candidate);
                continue;
            }
            Lock lock(device);
            synth = candidate;
            for (auto& [id, channel] : channels) {
                if (!channel.pending) continue;
                channel.pending = false;
                startMidiLocked(channel, channel.pendingMidi, channel.pendingLoop, channel.pendingStart);
                channel.pendingMidi.clear();
            }
            loaded = path;
            std::cerr << "veyrune: music through the SoundFont " << path << "\n";
            break;
        }
        if (loaded.empty()) {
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

SdlSound::SdlSound(std::string soundFont, bool verbose) : state_(std::make_unique<State>()) {
    State& s = *state_;
    if (!verbose) quietSoundLibraries();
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
    wanted.samples = 1024;
    wanted.callback = &State::callback;
    wanted.userdata = &s;
    SDL_AudioSpec obtained{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (s.device == 0) {
        silent(std::string("no sound device (") + SDL_GetError() + ")");
        return;
    }

    s.settings = newSynthSettings();
    SDL_PauseAudioDevice(s.device, 0);
    s.loader = std::thread([&s, given = std::move(soundFont)] { s.loadSoundFont(given); });
}

SdlSound::~SdlSound() {
    State& s = *state_;
    if (s.loader.joinable()) s.loader.join();
    if (s.device != 0) SDL_CloseAudioDevice(s.device);  // the callback no longer runs after this
    for (auto& [id, channel] : s.channels) {
        if (channel.player != nullptr) delete_fluid_player(channel.player);
    }
    if (s.synth != nullptr) delete_fluid_synth(s.synth);
    if (s.settings != nullptr) delete_fluid_settings(s.settings);
    if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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

void SdlSound::play(int channel, const std::string& path, SoundKind kind, bool loop, double startSeconds) {
    State& s = *state_;
    if (s.device == 0) return;
    std::vector<std::uint8_t> midi;
    std::shared_ptr<const std::vector<float>> wave;
    if (kind == SoundKind::Midi) {
        midi = readFile(path);
    } else {
        wave = s.decodeWave(path);
    }
    State::Lock lock(s.device);
    auto found = s.channels.find(channel);
    if (found == s.channels.end()) return;
    State::Channel& target = found->second;
    s.stopLocked(target);
    if (kind == SoundKind::Midi) {
        if (midi.empty()) return;
        if (s.synth != nullptr) {
            s.startMidiLocked(target, midi, loop, startSeconds);
        } else {
            target.pending = true;
            target.pendingMidi = std::move(midi);
            target.pendingLoop = loop;
            target.pendingStart = startSeconds;
        }
    } else if (wave) {
        target.wave = wave;
        target.waveLoop = loop;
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

void SdlSound::setVolumes(int music, int effects) {
    state_->musicGain = static_cast<float>(std::clamp(music, 0, 100)) / 100.0f;
    state_->effectsGain = static_cast<float>(std::clamp(effects, 0, 100)) / 100.0f;
}

void SdlSound::setPaused(bool paused) {
    if (state_->device != 0) SDL_PauseAudioDevice(state_->device, paused ? 1 : 0);
}

bool SdlSound::audible() const { return state_->device != 0 && !state_->noSoundFont; }

void SdlSound::beep() {
    State& s = *state_;
    if (s.device == 0) return;
    State::Lock lock(s.device);
    s.beeps.push_back(0);
}

std::string SdlSound::waitForSoundFont() {
    State& s = *state_;
    std::unique_lock guard(s.searchMutex);
    s.searchEnded.wait(guard, [&] { return s.searched; });
    return s.soundFont;
}

}  // namespace vy::platform
