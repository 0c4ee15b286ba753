/*
 * Tells a sound file's kind from its leading bytes, measures its length and turns the errors
 * thrown on the way into fields of the result. readWholeFile() and the two summarizing functions
 * throw, and inspectSoundFile() catches and keeps the message both with and without the file's
 * name. playable() looks only at problem, so each failure has to leave a text there.
 */
#include "audio/SoundFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio/WaveFile.h"
#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "base/MidiFile.h"

namespace vy::audio {

namespace {

// Music and effects are small; anything beyond this is not one of ours.
constexpr std::streamoff LargestSoundFile = std::streamoff{256} * 1024 * 1024;

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    std::error_code error;
    // With an error code these queries return false instead of throwing, so a failed one is
    // reported as a FileError as well.
    if (!std::filesystem::exists(path, error)) throw FileError(path, 0, "the sound file does not exist");
    if (!std::filesystem::is_regular_file(path, error)) throw FileError(path, 0, "not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, 0, "cannot open the sound file");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg() gives -1 on failure, which must not reach the cast to an unsigned size below.
    if (size < 0) throw FileError(path, 0, "cannot read the sound file");
    if (size > LargestSoundFile) throw FileError(path, 0, "the sound file is too large");
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        throw FileError(path, 0, "cannot read the sound file");
    }
    return bytes;
}

// Checks the bounds byte by byte, so a file shorter than the text simply does not match.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* text) {
    for (std::size_t i = 0; text[i] != '\0'; ++i) {
        if (at + i >= bytes.size() || bytes[at + i] != static_cast<std::uint8_t>(text[i])) return false;
    }
    return true;
}

}  // namespace

SoundFile inspectSoundFile(const std::string& path) {
    SoundFile sound;
    sound.path = resolveCaseInsensitive(path);
    try {
        const std::vector<std::uint8_t> bytes = readWholeFile(sound.path);
        if (bytes.empty()) throw FileError(sound.path, 0, "the sound file is empty");
        if (startsWith(bytes, 0, "MThd")) {
            sound.kind = platform::SoundKind::Midi;
            sound.durationSeconds = summarizeMidi(bytes).durationSeconds;
        } else if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
            // Bytes 4 to 7 between the two marks hold a length, which is not looked at here.
            sound.kind = platform::SoundKind::Wave;
            sound.durationSeconds = summarizeWave(bytes).durationSeconds;
        } else {
            throw FileError(sound.path, 0, "neither a Standard MIDI File nor a WAVE file");
        }
        // The negation catches NaN as well as 0. MediaPlayer divides by the duration of a playable
        // file, so it has to be positive.
        if (!(sound.durationSeconds > 0)) throw FileError(sound.path, 0, "the piece lasts no time at all");
    } catch (const FileError& error) {
        // FileError is itself a runtime_error and must be caught first; its what() already names
        // the file, which the handler below would add again.
        sound.problem = error.what();
        sound.reason = error.problem();
    } catch (const std::runtime_error& error) {  // MidiFormatError, WaveFormatError
        sound.problem = FileError(sound.path, 0, error.what()).what();
        sound.reason = error.what();
    }
    std::error_code error;
    sound.missing = !sound.playable() && !std::filesystem::is_regular_file(sound.path, error);  // or a folder
    // A length may have been stored before the check above refused it.
    if (!sound.playable()) sound.durationSeconds = 0;
    return sound;
}

}  // namespace vy::audio
