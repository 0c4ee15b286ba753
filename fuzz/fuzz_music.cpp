// Fuzz target: the music tool's note notation. A piece parses or fails with a FileError; a piece
// that parses encodes to a MIDI file that the game's own reader accepts, lasting what the score says.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/FileError.h"
#include "base/MidiFile.h"
#include "musicgen/MidiFile.h"
#include "musicgen/NotationParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vy::music::Score score;
    try {
        score = vy::music::parseNotation(text, "piece.tune");
    } catch (const vy::FileError& error) {
        if (error.file() != "piece.tune") std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> file = vy::music::encodeMidiFile(score);
    const vy::MidiSummary summary = vy::summarizeMidi(file);  // throws: a file the game cannot read
    const double expected = vy::music::secondsAt(score, score.lengthTicks);
    if (std::abs(summary.durationSeconds - expected) > 1e-6 * std::max(1.0, expected)) std::abort();
    return 0;
}
