/*
 * Plays sounds on a channel of its own and works out the position from the application clock,
 * without asking the sound device. While playing_ is set, the position is startOffset_ plus the
 * time since startedAtMs_, wrapped or capped by the play count; after stop() it is stoppedAt_.
 * open(), setPlayCount() and setCurrentPosition() therefore have to renew offset and start time
 * together. timeOfPosition() runs the same sum backwards.
 */
#include "audio/MediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundFile.h"
#include "base/FileError.h"
#include "ui/Application.h"

namespace vy::audio {

namespace {

// Both kinds of slash separate folders, whichever platform the path was written for.
std::string withoutFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MediaPlayer::MediaPlayer(ui::Form& window) : MediaPlayer(window.app(), window.name()) {
    window_ = &window;
    window.registerUnloadListener(this);
}

MediaPlayer::MediaPlayer(ui::Application& app, std::string owner)
    : app_(app), owner_(std::move(owner)), channel_(app.platform().sound().openChannel()) {}

MediaPlayer::~MediaPlayer() {
    // window_ is null for a player without a window. Otherwise the window must still exist here,
    // and it must not keep a listener that is going away.
    if (window_ != nullptr) window_->unregisterUnloadListener(this);
    app_.platform().sound().closeChannel(channel_);
}

void MediaPlayer::setFileName(const std::string& path) { open(path, {}); }

void MediaPlayer::setFileName(const std::string& path, const std::string& namedByFile, int namedByLine) {
    open(path, {namedByFile, namedByLine, true});
}

void MediaPlayer::setFileNameQuietly(const std::string& path) { open(path, {{}, 0, false}); }

void MediaPlayer::open(const std::string& path, const NamedBy& namedBy) {
    fileName_ = path;
    if (path.empty()) {
        resolvedPath_.clear();
        problem_.clear();
        playable_ = false;
        duration_ = 0;
        playing_ = false;
        stoppedAt_ = 0;
        app_.platform().sound().stop(channel_);
        return;
    }
    const SoundFile sound = inspectSoundFile(path);
    resolvedPath_ = sound.path;
    kind_ = sound.kind;
    problem_ = sound.problem;
    playable_ = sound.playable();
    duration_ = sound.durationSeconds;
    // Set for a silent file too; playable_ is what keeps its position at 0.
    playing_ = true;
    stoppedAt_ = 0;
    startedAtMs_ = app_.nowMs();
    startOffset_ = 0;
    app_.trace().event("music",
                       {{"file", withoutFolder(path)}, {"count", std::int64_t{playCount_}}, {"player", owner_}});
    if (playable_) {
        startSound(0);
        return;
    }
    // Silences the piece that was on the channel before, also when no warning is wanted.
    app_.platform().sound().stop(channel_);
    if (!namedBy.tell) return;
    if (sound.missing && !namedBy.file.empty()) {
        // The folder keeps its slash: for "music/a.mid" the message says "music/", and a bare name
        // gives ".".
        const std::size_t slash = sound.path.find_last_of("/\\");
        const std::string folder = slash == std::string::npos ? std::string(".") : sound.path.substr(0, slash + 1);
        app_.faults().tell(
            FileError(namedBy.file, namedBy.line,
                      "the music \"" + withoutFolder(path) + "\" is not in " + folder + "; it stays silent"),
            ui::FaultLevel::Warning);
    } else {
        app_.faults().tell(FileError(sound.path, 0, sound.reason + "; it stays silent"), ui::FaultLevel::Warning);
    }
}

void MediaPlayer::setPlayCount(int count) {
    if (count == playCount_) return;
    const bool wasLooping = loops();
    if (playing_ && playable_) {
        // Read before playCount_ changes, because positionAt() wraps by the count in force.
        const double position = positionAt(app_.nowMs());
        playCount_ = count;
        if (position >= duration_) {
            // The piece has played out; a new count does not bring it back.
            playing_ = false;
            stoppedAt_ = duration_;
            return;
        }
        // The clock starts anew from the wrapped position: a repeating 10 s piece that has run 25
        // s stands at 5 s, and with a count of 1 it ends 5 s from now.
        startOffset_ = position;
        startedAtMs_ = app_.nowMs();
        // The sound is started again only when its looping flag changes; otherwise it runs on
        // without a break.
        if (loops() != wasLooping) startSound(position);
        return;
    }
    playCount_ = count;
}

double MediaPlayer::positionAt(std::int64_t ms) const {
    if (!playable_ || duration_ <= 0) return 0;
    if (!playing_) return stoppedAt_;
    const double elapsed = std::max(0.0, startOffset_ + static_cast<double>(ms - startedAtMs_) / 1000.0);
    // A count of 0 wraps without end, while a higher count wraps until its last pass is over: with
    // 10 s and a count of 2, 13 s gives 3 and 20 s gives 10.
    if (playCount_ == 0) return std::fmod(elapsed, duration_);
    const int passes = std::max(playCount_, 1);
    if (elapsed >= passes * duration_) return duration_;
    return passes == 1 ? elapsed : std::fmod(elapsed, duration_);
}

double MediaPlayer::currentPosition() const { return positionAt(app_.nowMs()); }

void MediaPlayer::setCurrentPosition(double seconds) {
    if (!playable_) return;
    seconds = std::clamp(seconds, 0.0, duration_);
    playing_ = true;
    startOffset_ = seconds;
    startedAtMs_ = app_.nowMs();
    // At the very end a piece that does not loop falls silent, and positionAt() reports the
    // duration although playing_ is set. A looping one sounds from 0, which matches the wrapped
    // position.
    if (seconds >= duration_ && !loops()) {
        app_.platform().sound().stop(channel_);
    } else {
        startSound(seconds >= duration_ ? 0 : seconds);
    }
}

void MediaPlayer::stop() {
    if (!playing_) return;
    // Taken while playing_ is still set; afterwards positionAt() would return the old stoppedAt_.
    stoppedAt_ = currentPosition();
    playing_ = false;
    app_.platform().sound().stop(channel_);
}

std::int64_t MediaPlayer::timeOfPosition(double seconds) const {
    const std::int64_t now = app_.nowMs();
    if (positionAt(now) >= seconds) return now;
    if (!playable_ || !playing_ || seconds > duration_) return platform::Never;
    if (playCount_ == 0 && seconds >= duration_) return platform::Never;  // wraps before it gets there

    const double elapsed = startOffset_ + static_cast<double>(now - startedAtMs_) / 1000.0;
    double target = 0;
    if (seconds >= duration_) {
        target = std::max(playCount_, 1) * duration_;  // the end of the last pass
    } else {
        // The start of the pass now running. With 10 s, 23 s elapsed and 5 s wanted, the target is
        // 20 + 5 = 25 s; had the position passed 5 s already, the first test would have returned
        // now.
        const double passStart = playCount_ == 1 ? 0.0 : std::floor(elapsed / duration_) * duration_;
        target = passStart + seconds;
    }
    // Rounds up to a whole millisecond, less a tiny margin so that 2500.0000001 stays 2500 instead
    // of becoming 2501.
    const double fromStart = std::ceil((target - startOffset_) * 1000.0 - 1e-6);
    // Written as a negation so that a NaN ends here too, before the cast to an integer.
    if (!(fromStart < 1e15)) return platform::Never;  // some thirty thousand years: a damaged file
    std::int64_t ms = startedAtMs_ + static_cast<std::int64_t>(fromStart);
    ms = std::max(ms, now);
    // The clock counts whole milliseconds; step past any rounding in the division above.
    for (int step = 0; step < 3 && positionAt(ms) < seconds; ++step) ++ms;
    return ms;
}

void MediaPlayer::startSound(double fromSeconds) {
    app_.platform().sound().play(channel_, resolvedPath_, kind_, loops(), fromSeconds);
}

}  // namespace vy::audio
