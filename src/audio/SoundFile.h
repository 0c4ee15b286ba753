#pragma once
// A music or sound-effect file as the media player sees it: what kind it is (by its content, not its
// name), how long it lasts, and why it cannot be played when it cannot.
#include <string>

#include "platform/Platform.h"

namespace vy::audio {

struct SoundFile {
    std::string path;  // the file on disk, its name's case resolved
    platform::SoundKind kind = platform::SoundKind::Midi;
    double durationSeconds = 0;
    std::string problem;   // empty when the file can be played; else "FILE: what is wrong"
    std::string reason;    // what is wrong, without the file
    bool missing = false;  // there is no such file (or the name is a folder's)

    bool playable() const { return problem.empty(); }
};

// Looks the name up without regard to case and reads the file. Never throws: a missing, unreadable or
// malformed file comes back with duration 0 and a problem naming the file.
SoundFile inspectSoundFile(const std::string& path);

}  // namespace vy::audio
