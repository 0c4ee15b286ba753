#pragma once
// A form's media player. Setting a file name starts that file at once from its start. Durations of
// Standard MIDI Files and WAV files are computed here; the current position comes from the
// application clock: it equals the duration exactly once a play-once piece has ended, and wraps when
// the piece repeats. A file that cannot be played has duration 0 and plays nothing.
#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "ui/Form.h"

namespace vy::audio {

class MediaPlayer : public ui::UnloadListener {
public:
    // A window's player: its sound stops when the window unloads.
    explicit MediaPlayer(ui::Form& window);
    // A player of no window, traced under the owner's name.
    MediaPlayer(ui::Application& app, std::string owner);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Starts the file at once from its start (the name is looked up without regard to case) and
    // traces {"event":"music","file":NAME,"count":N,"player":OWNER}. An empty name stops playback.
    // A file that cannot be played stays silent after a warning (told once): a missing file is
    // blamed on the data file and line that named it when they are given, else on the file itself.
    void setFileName(const std::string& path);
    void setFileName(const std::string& path, const std::string& namedByFile, int namedByLine);
    // The same without a warning, for media that may well not be there.
    void setFileNameQuietly(const std::string& path);
    // The path exactly as last set.
    const std::string& fileName() const { return fileName_; }
    // 1: plays once; 0: repeats without end. Takes effect for the piece playing now as well.
    void setPlayCount(int count);
    int playCount() const { return playCount_; }
    double currentPosition() const;
    // Plays on from that position (0 restarts the piece), also after stop().
    void setCurrentPosition(double seconds);
    double duration() const { return duration_; }
    bool playable() const { return playable_; }
    // Halts playback; the position stays where it was.
    void stop();
    // Application time (ms) at which the piece reaches the position given; for timed waits. Now when
    // it is there already, platform::Never when it never will be (stopped, or beyond a repeating piece).
    std::int64_t timeOfPosition(double seconds) const;
    // Why the current file cannot be played ("FILE: what is wrong"); empty when it can, or no file is set.
    const std::string& problem() const { return problem_; }

    void formUnloaded() override { stop(); }

private:
    double positionAt(std::int64_t ms) const;
    bool loops() const { return playCount_ != 1 && playCount_ >= 0; }
    void startSound(double fromSeconds);
    struct NamedBy {
        std::string file;
        int line = 0;
        bool tell = true;
    };
    void open(const std::string& path, const NamedBy& namedBy);

    ui::Application& app_;
    std::string owner_;
    ui::Form* window_ = nullptr;
    int channel_ = -1;
    std::string fileName_;
    std::string resolvedPath_;
    platform::SoundKind kind_ = platform::SoundKind::Midi;
    std::string problem_;
    int playCount_ = 1;
    double duration_ = 0;
    bool playable_ = false;
    bool playing_ = false;
    double stoppedAt_ = 0;
    std::int64_t startedAtMs_ = 0;
    double startOffset_ = 0;
};

}  // namespace vy::audio
