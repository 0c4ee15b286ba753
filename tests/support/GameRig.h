#pragma once
// The base of the game's test rigs: a headless run whose input arrives at given virtual times, a fresh
// game state with its folders in a temporary program folder (Music, Graphics, Data and Savegames made
// empty), and the trace kept so that tests can read back forms, music, boxes and dialogue. The rigs of
// the screens, the room engine and the shipped worlds each add their own windows and files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/TempFolder.h"
#include "engine/Game.h"
#include "state/GameState.h"
#include "support/Bitmaps.h"
#include "support/MidiBytes.h"
#include "support/TraceLines.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/TestPlatform.h"
#include "ui/Timer.h"

namespace vy::test {

// A silent mono 8-bit WAV of 8000 samples a second: samples / 8000 seconds long.
inline std::string wavBytes(std::uint32_t samples) {
    std::string out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    put(36 + samples, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // samples a second
    put(8000, 4);  // bytes a second
    put(1, 2);     // block size
    put(8, 2);     // bits a sample
    out += "data";
    put(samples, 4);
    out.append(samples, static_cast<char>(0x80));
    return out;
}

// A MIDI piece of one note that lasts the given whole seconds (120 beats a minute, 480 ticks a beat).
inline std::string midiBytes(int seconds) {
    audio::test::TrackBytes track;
    track.delta(0).raw({0x90, 60, 100}).delta(static_cast<std::uint32_t>(960 * seconds)).raw({0x80, 60, 0});
    track.endOfTrack(0);
    const audio::test::Bytes bytes = audio::test::midiFile(0, 480, {track});
    return std::string(bytes.begin(), bytes.end());
}

// A window that only records its loads (stands in for the windows a screen hands over to).
class StubForm : public ui::Form {
public:
    using ui::Form::Form;
    std::function<void()> whenLoaded;
    void onLoad() override {
        ++loads;
        if (whenLoaded) whenLoaded();
    }
    int loads = 0;
};

// Ends Application::run() at a given time (its timer is created last, so it fires after every
// other timer due at the same moment).
class Stopper : public ui::Form {
public:
    static constexpr int ExitCode = 977;
    Stopper(ui::Application& app, int afterMs) : ui::Form(app, "Stopper"), timer(*this, "Timer", afterMs, true) {
        timer.onTick = [this] { this->app().endProgram(ExitCode); };
    }
    ui::Timer timer;
};

// A key released, as the platform reports it.
inline platform::Event keyUpEvent(int key) {
    platform::Event e;
    e.kind = platform::EventKind::KeyUp;
    e.virtualKey = key;
    return e;
}

struct GameRig {
    TestPlatform platform;
    ui::Application app{platform};
    GameState state;
    Game game{app, state};
    TempFolder folder;
    std::ostringstream traceLines;
    std::ostringstream faultLines;  // what the run tells on standard error; also "error" events traced

    GameRig() {
        for (const char* sub : {"Music", "Graphics", "Data", "Savegames"})
            std::filesystem::create_directory(folder.file(sub));
        state.programFolder = folder.path();
        SetPaths(state);
        app.trace().setSink(&traceLines, [this] { return platform.nowMs(); });
        app.faults().setStream(&faultLines);
    }
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    // Writes a file of the program folder (relative to it) and returns its path.
    std::string writeFile(const std::string& relativePath, const std::string& bytes) {
        return folder.write(relativePath, bytes);
    }
    void writeData(const std::string& name, const std::string& bytes) { writeFile("Data/" + name, bytes); }
    void writeMusic(const std::string& name, int seconds) { writeFile("Music/" + name, midiBytes(seconds)); }

    // Runs the application loop until the clock reaches the given time. True when the game ended the
    // program before that (EndProgram), false when the time came.
    bool runUntil(std::int64_t at) {
        const std::int64_t now = platform.nowMs();
        if (at <= now) return false;
        Stopper stopper(app, static_cast<int>(at - now));
        stopper.load();
        try {
            app.run();
        } catch (const ui::EndProgram& end) {
            stopper.unload();
            return end.exitCode != Stopper::ExitCode;
        }
        stopper.unload();
        return false;
    }

    // Runs the application loop for a while of virtual time.
    void runFor(int ms) { runUntil(platform.nowMs() + ms); }

    // Trace lines that contain every one of the given pieces.
    std::vector<std::string> traced(const std::vector<std::string>& pieces) const {
        return linesContaining(traceLines.str(), pieces);
    }
};

}  // namespace vy::test
