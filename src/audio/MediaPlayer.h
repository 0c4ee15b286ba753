#pragma once
// A form's media player. Setting a file name starts that file at once from its start. Durations of
// Standard MIDI Files and WAV files are computed here; the current position comes from the
// application clock: it equals the duration exactly once a play-once piece has ended, and wraps when
// the piece repeats. A file that cannot be played has duration 0 and plays nothing.
#include <cstdint>
#include <string>

namespace vy::ui { class Application; }

namespace vy::audio {

class MediaPlayer {
public:
    MediaPlayer(ui::Application& app, std::string owner);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(const std::string& path);
    const std::string& fileName() const { return fileName_; }
    // 1: plays once; 0: repeats without end. Takes effect for the piece playing now as well.
    void setPlayCount(int count);
    int playCount() const { return playCount_; }
    double currentPosition() const;
    void setCurrentPosition(double seconds);
    double duration() const { return duration_; }
    bool playable() const { return playable_; }
    void stop();
    // Application time (ms) at which the piece reaches the position given; for timed waits.
    std::int64_t timeOfPosition(double seconds) const;

private:
    ui::Application& app_;
    std::string owner_;
    int channel_ = -1;
    std::string fileName_;
    int playCount_ = 1;
    double duration_ = 0;
    bool playable_ = false;
    bool playing_ = false;
    double stoppedAt_ = 0;
    std::int64_t startedAtMs_ = 0;
    double startOffset_ = 0;
};

}  // namespace vy::audio
