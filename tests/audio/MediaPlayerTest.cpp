/*
 * Drives a media player on a headless platform whose virtual clock the tests move, so positions
 * and end times can be checked to the millisecond. The fixture writes small sound files into a
 * temporary folder, and each test sets a file, moves the clock and compares the position the
 * player reports. What the player asks of the sound output goes into a text log, which some tests
 * compare line by line. Other tests read the trace and the warnings the application collects.
 */
#include "audio/MediaPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/HeadlessPlatform.h"
#include "support/MidiBytes.h"
#include "ui/Application.h"

namespace vy::audio {
namespace {

namespace fs = std::filesystem;
using platform::SoundKind;

// Sound output that writes down what it is told.
class RecordingSound : public platform::SoundOutput {
public:
    int openChannel() override {
        // The fixed number 7 comes back in the later log lines, which shows that the player passes
        // on the channel it was given.
        log.push_back("open 7");
        return 7;
    }
    void closeChannel(int channel) override { log.push_back("close " + std::to_string(channel)); }
    // Only the file name is logged, not its folder, because the folder differs from run to run.
    // The name is the one on disk, so the log shows which spelling was found.
    void play(int channel, const std::string& path, SoundKind kind, bool loop, double startSeconds) override {
        std::ostringstream line;
        line << "play " << channel << " " << fs::path(path).filename().string()
             << (kind == SoundKind::Midi ? " midi" : " wave") << (loop ? " loop" : " once") << " from " << startSeconds;
        log.push_back(line.str());
    }
    void stop(int channel) override { log.push_back("stop " + std::to_string(channel)); }
    bool audible() const override { return false; }

    std::vector<std::string> log;
};

class RecordingPlatform : public platform::HeadlessPlatform {
public:
    // Only the sound output is replaced; the clock and the rest stay those of the headless
    // platform.
    platform::SoundOutput& sound() override { return sound_; }
    RecordingSound sound_;
};

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        folder_ = fs::temp_directory_path() / ("vy-media-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // 1.5 s: two quarters at 0.5 s, two at 0.25 s. Stored with capitals; the game asks in lower case.
        test::TrackBytes notes;
        notes.delta(0).raw({0x90, 60, 100}).delta(1920).raw({0x80, 60, 0}).endOfTrack(0);
        test::TrackBytes tempos;
        tempos.tempo(0, 500000).tempo(960, 250000).endOfTrack(0);
        write("Jingle.MID", test::midiFile(1, 480, {notes, tempos}));
        // A tenth of a second of 8-bit mono at 8000 Hz, named like a MIDI file: the content decides.
        std::vector<std::uint8_t> wave{'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                                       ' ', 16,  0,   0,   0, 1, 0,   1,   0,   0x40, 0x1F, 0,    0,   0x40, 0x1F,
                                       0,   0,   1,   0,   8, 0, 'd', 'a', 't', 'a',  0x20, 0x03, 0,   0};
        // 800 samples at 8000 Hz make the 0.1 s that a test expects of door.mid; 0x80 is the
        // middle level of unsigned 8-bit sound, so they are silence.
        wave.resize(wave.size() + 800, 0x80);
        write("Door.mid", wave);
        write("broken.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224, 'M', 'T', 'r', 'k', 0, 0, 0, 9});
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<std::string>& soundLog() { return platform_.sound_.log; }

    fs::path folder_;
    RecordingPlatform platform_;
    // Declared after platform_, because it is built from it and must be destroyed before it.
    ui::Application app_{platform_};
};

TEST_F(MediaPlayerTest, PlayOnceReachesExactlyItsDurationAtTheRightTime) {
    MediaPlayer player(app_, "FrmTest");
    platform_.advanceTo(1000);
    const std::string asCalled = path("jingle.mid");
    player.setPlayCount(1);
    // Setting the name starts the piece at once, here at clock 1000, so its 1.5 s end at 2500.
    player.setFileName(asCalled);
    EXPECT_EQ(player.fileName(), asCalled);
    EXPECT_TRUE(player.playable());
    EXPECT_DOUBLE_EQ(player.duration(), 1.5);
    EXPECT_EQ(player.timeOfPosition(player.duration()), 2500);

    platform_.advanceTo(1750);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.75);
    platform_.advanceTo(2499);
    // One millisecond early must still read as less than the duration: the wait below ends on
    // exact equality, so rounding up here would end it too soon.
    EXPECT_LT(player.currentPosition(), player.duration());

    // The jingle's wait: the application loop moves the virtual clock to the piece's end and no further.
    app_.waitUntil([&] { return player.currentPosition() == player.duration(); },
                   [&] { return player.timeOfPosition(player.duration()); });
    EXPECT_EQ(platform_.nowMs(), 2500);
    platform_.advanceTo(60000);
    // Long after the end the position stays at exactly the duration, so a wait that looks late
    // still finds its condition true.
    EXPECT_EQ(player.currentPosition(), player.duration());
}

// A play count of 0 repeats the piece. At 4000 ms two passes of 1500 ms are over, which leaves
// 1000 ms in the third.
TEST_F(MediaPlayerTest, RepeatingPieceWrapsAndPlayCountChangesTakeEffectWhilePlaying) {
    MediaPlayer player(app_, "FrmTest");
    player.setPlayCount(0);
    player.setFileName(path("jingle.mid"));
    platform_.advanceTo(4000);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 1.0);  // third pass, one second in
    // A repeating piece wraps before it ever shows its full duration, so there is no time to wait
    // for.
    EXPECT_EQ(player.timeOfPosition(player.duration()), platform::Never);
    // 1.25 s lies 0.25 s ahead of the present 1.0 s, hence 4000 + 250.
    EXPECT_EQ(player.timeOfPosition(1.25), 4250);
    EXPECT_EQ(player.timeOfPosition(0.5), 4000);  // there already: a wait for "at least 0.5 s" ends now

    // Playing once from here, the piece ends at the end of the pass it is in.
    player.setPlayCount(1);
    // The third pass began at 3000, so it ends at 4500.
    platform_.advanceTo(4499);
    EXPECT_LT(player.currentPosition(), 1.5);
    platform_.advanceTo(4500);
    EXPECT_EQ(player.currentPosition(), 1.5);
    // Once it has ended, repeating no longer brings it back.
    player.setPlayCount(0);
    platform_.advanceTo(5000);
    EXPECT_EQ(player.currentPosition(), 1.5);
}

TEST_F(MediaPlayerTest, StopHoldsThePositionAndSettingItRestarts) {
    MediaPlayer player(app_, "FrmTest");
    player.setFileName(path("jingle.mid"));
    platform_.advanceTo(600);
    player.stop();
    platform_.advanceTo(900);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.6);
    // While stopped the position does not move, so a later one is never reached.
    EXPECT_EQ(player.timeOfPosition(1.0), platform::Never);
    // This starts the piece again at clock 900, so at 1000 it is 0.1 s in.
    player.setCurrentPosition(0);
    platform_.advanceTo(1000);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.1);
}

TEST_F(MediaPlayerTest, TellsTheSoundOutputWhatToPlay) {
    {
        // The inner block destroys the player before the log is compared, so that closing the
        // channel is part of it.
        MediaPlayer player(app_, "FrmTest");
        player.setFileName(path("jingle.mid"));  // found as Jingle.MID
        player.setPlayCount(0);                  // now repeating: the output loops it
        platform_.advanceTo(250);
        // Setting the position sends a fresh play from 0, without a stop before it.
        player.setCurrentPosition(0);
        player.stop();
        // A new name plays even after stop, and the play count of 0 still holds, so the log says
        // loop.
        player.setFileName(path("door.mid"));
        EXPECT_DOUBLE_EQ(player.duration(), 0.1);
        player.setFileName(path("missing.wav"));
    }
    const std::vector<std::string> expected = {
        "open 7",
        "play 7 Jingle.MID midi once from 0",
        "play 7 Jingle.MID midi loop from 0",
        "play 7 Jingle.MID midi loop from 0",
        "stop 7",
        "play 7 Door.mid wave loop from 0",
        "stop 7",  // a file that cannot be played plays nothing
        "close 7",
    };
    EXPECT_EQ(soundLog(), expected);
}

// A window's music ends with the window: the title's piece does not play on under the game's.
TEST_F(MediaPlayerTest, AWindowsPlayerFallsSilentWhenTheWindowUnloads) {
    ui::Form window(app_, "Form2");
    MediaPlayer player(window);
    window.load();
    player.setFileName(path("jingle.mid"));
    // Drops the lines for opening and playing, so that only what unloading causes is left.
    soundLog().clear();
    window.unload();
    EXPECT_EQ(soundLog(), std::vector<std::string>{"stop 7"});
    platform_.advanceTo(1000);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.0) << "a stopped player's position stands";
}

TEST_F(MediaPlayerTest, TracesEachPieceItStarts) {
    std::ostringstream trace;
    app_.trace().setSink(&trace, [this] { return platform_.nowMs(); });
    MediaPlayer player(app_, "FrmGame");
    player.setPlayCount(0);
    // The trace names the piece as it was asked for, while the sound output gets the spelling on
    // disk. The play count is set first because the event records it as it stands when the piece
    // starts.
    player.setFileName(path("jingle.mid"));
    const std::string line = trace.str();
    EXPECT_NE(line.find("\"event\":\"music\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"file\":\"jingle.mid\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"count\":0"), std::string::npos) << line;
    EXPECT_NE(line.find("\"player\":\"FrmGame\""), std::string::npos) << line;
}

TEST_F(MediaPlayerTest, FilesThatCannotBePlayedLastNoTime) {
    MediaPlayer player(app_, "FrmTest");
    EXPECT_FALSE(player.playable());
    EXPECT_EQ(player.duration(), 0);
    EXPECT_EQ(player.currentPosition(), 0);
    for (const char* name : {"missing.mid", "broken.mid"}) {
        SCOPED_TRACE(name);
        player.setFileName(path(name));
        // Time passes to show that the position stays at 0 and does not follow the clock.
        platform_.advanceTo(platform_.nowMs() + 500);
        EXPECT_EQ(player.fileName(), path(name));
        EXPECT_FALSE(player.playable());
        EXPECT_EQ(player.duration(), 0);
        // Both are 0, so a wait for the end of the piece finds its condition true immediately.
        EXPECT_EQ(player.currentPosition(), player.duration());
        EXPECT_EQ(player.timeOfPosition(player.duration()), platform_.nowMs());  // a jingle wait ends at once
        EXPECT_NE(player.problem().find(name), std::string::npos) << player.problem();
    }
    player.setFileName(path("jingle.mid"));
    // A piece that plays clears the problem left by the one before.
    EXPECT_TRUE(player.problem().empty());
}

}  // namespace
}  // namespace vy::audio

namespace vy::audio {
namespace {

// A piece that cannot be played is told once as a warning; a missing one names the line that named it.
TEST_F(MediaPlayerTest, APieceThatCannotBePlayedIsToldOnceAsAWarning) {
    std::ostringstream errors;
    std::ostringstream trace;
    app_.faults().setStream(&errors);
    app_.trace().setSink(&trace, [this] { return platform_.nowMs(); });
    // A file of no bytes exists but cannot be played, so its warning differs from that of
    // gone.mid, which is not there at all.
    write("empty.mid", {});
    MediaPlayer player(app_, "FrmGame");
    player.setFileName(path("empty.mid"));
    player.setFileName(path("jingle.mid"));
    // The second request adds no warning, even though another piece played in between.
    player.setFileName(path("empty.mid"));
    // The file and line given here open the warning in place of the sound file's own path.
    player.setFileName(path("gone.mid"), "/data/Vywater.exi", 1);
    // unlock.wav does not exist either, but the quiet call leaves no warning.
    player.setFileNameQuietly(path("unlock.wav"));
    player.setFileName(folder_.string() + "/", "/data/VyFire.exi", 1);  // an entry file naming no music
    EXPECT_EQ(errors.str(), path("empty.mid") + ": warning: the sound file is empty; it stays silent\n" +
                                "/data/Vywater.exi:1: warning: the music \"gone.mid\" is not in " + folder_.string() +
                                "/; it stays silent\n" + "/data/VyFire.exi:1: warning: the music \"\" is not in " +
                                folder_.string() + "/; it stays silent\n");
    // The trace records a warning as an event of the kind "error", with the same text as the
    // stream.
    EXPECT_NE(trace.str().find("\"event\":\"error\",\"text\":\"/data/Vywater.exi:1: warning:"), std::string::npos)
        << trace.str();
    EXPECT_EQ(app_.faults().errorCount(), 0) << "warnings do not change the run's exit status";
}

}  // namespace
}  // namespace vy::audio
