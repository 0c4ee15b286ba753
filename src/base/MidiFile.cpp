/*
 * Turns the bytes of a Standard MIDI File into channel messages sorted by time, plus a summary.
 * readMidi checks the header and gives each track chunk to readTrack, which walks it with a
 * ByteReader of its own and collects messages and tempo changes, still in ticks. Ticks become
 * seconds only after the last track is read, because a tempo change in one track applies to the
 * messages of all. TempoWalk converts divisions in ticks a quarter; SMPTE divisions use a fixed
 * rate. Malformed input ends the read with a MidiFormatError.
 */
#include "base/MidiFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vy {

namespace {

// A bounds-checked cursor over part of the file.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::string where) : bytes_(bytes), where_(std::move(where)) {}

    bool atEnd() const { return position_ >= bytes_.size(); }
    // Cannot wrap below zero: position_ moves only after need() has found enough bytes, so it
    // never passes the end.
    std::size_t remaining() const { return bytes_.size() - position_; }

    std::uint8_t byte() {
        need(1);
        return bytes_[position_++];
    }
    std::uint8_t peek() const {
        need(1);
        return bytes_[position_];
    }
    // The whole count is checked before the first byte is read. Up to four bytes fit the result:
    // 00 00 01 E0 gives 480.
    std::uint32_t bigEndian(int count) {
        need(static_cast<std::size_t>(count));
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[position_++];
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits each.
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t next = byte();
            // Each byte adds seven bits, high ones first: 81 48 gives (1 << 7) | 0x48 = 200.
            value = (value << 7) | (next & 0x7F);
            if ((next & 0x80) == 0) return value;
        }
        fail("a variable-length number is longer than four bytes");
    }
    std::span<const std::uint8_t> take(std::size_t count) {
        need(count);
        auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }
    void skip(std::size_t count) { take(count); }

    [[noreturn]] void fail(const std::string& what) const {
        throw MidiFormatError(where_ + ": " + what + " (at byte " + std::to_string(position_) + ")");
    }

private:
    void need(std::size_t count) const {
        // Compares with what is left instead of adding to position_, so a huge count cannot
        // overflow the sum.
        if (count > remaining()) fail("ends in the middle of an event");
    }

    // Only a view: the bytes must outlive the reader.
    std::span<const std::uint8_t> bytes_;
    std::string where_;
    std::size_t position_ = 0;
};

struct TempoChange {
    std::uint64_t tick = 0;
    std::uint32_t microsecondsPerQuarter = 500000;
};

// Bytes of data after the status byte of a channel message.
int channelMessageLength(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// A channel message at its tick, before the tempo map turns ticks into seconds.
struct TickedMessage {
    std::uint64_t tick = 0;
    MidiMessage message;
};

// Walks one track; returns the tick of its last event and collects its tempo changes and messages.
std::uint64_t readTrack(std::span<const std::uint8_t> data, int trackNumber, std::vector<TempoChange>& tempos,
                        std::vector<TickedMessage>& messages) {
    ByteReader reader(data, "track " + std::to_string(trackNumber));
    std::uint64_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!reader.atEnd()) {
        // Event times are stored as the distance from the event before, so the running sum is the
        // tick from the start of the track.
        tick += reader.variableLength();
        std::uint8_t status = reader.peek();
        if (status < 0x80) {
            // Running status: the data bytes of another message of the last channel status.
            if (runningStatus == 0) reader.fail("a data byte comes where a status byte is due");
            status = runningStatus;
        } else {
            reader.byte();
        }
        if (status < 0xF0) {
            // Only channel messages set this; system exclusive and meta events leave it as it was.
            runningStatus = status;
            std::uint8_t values[2] = {0, 0};
            for (int i = 0; i < channelMessageLength(status); ++i) {
                values[i] = reader.byte();
                if (values[i] >= 0x80) reader.fail("a channel message is cut short by a status byte");
            }
            messages.push_back({tick, {0, status, values[0], values[1]}});
        } else if (status == 0xF0 || status == 0xF7) {
            reader.skip(reader.variableLength());  // system exclusive, or an escaped message
        } else if (status == 0xFF) {
            const std::uint8_t type = reader.byte();
            const auto payload = reader.take(reader.variableLength());
            if (type == 0x51 && payload.size() == 3) {
                // Three bytes, high one first: 07 A1 20 gives 500000 microseconds, or 120 quarters
                // a minute. A tempo of 0 is dropped, as time would stand still under it.
                const std::uint32_t tempo =
                    (std::uint32_t{payload[0]} << 16) | (std::uint32_t{payload[1]} << 8) | payload[2];
                if (tempo > 0) tempos.push_back({tick, tempo});
            } else if (type == 0x2F) {
                // The wait before the end mark is already in tick, so silence at the end of a
                // track counts towards the duration.
                return tick;  // end of track; anything after it is ignored
            }
        } else {
            reader.fail("a system message that has no place in a file (status " + std::to_string(status) + ")");
        }
    }
    return tick;
}

// Seconds at ticks asked for in rising order, walking the tempo map (sorted by tick) once.
class TempoWalk {
public:
    TempoWalk(const std::vector<TempoChange>& tempos, std::uint32_t ticksPerQuarter)
        : tempos_(tempos), ticksPerQuarter_(ticksPerQuarter) {}

    double secondsAt(std::uint64_t tick) {
        // A change exactly at the tick asked for is left for later, as no time has passed under it
        // yet. from_ stays at or below the ticks asked for; going back to an earlier tick could
        // make the unsigned subtraction wrap.
        while (next_ < tempos_.size() && tempos_[next_].tick < tick) {
            // The stretch is added at the old tempo before tempo_ is replaced. With 480 ticks a
            // quarter and a change to 250000 at tick 960, tick 1440 lies at 1.0 + 0.25 = 1.25
            // seconds.
            secondsAtFrom_ += ticksToSeconds(tempos_[next_].tick - from_);
            from_ = tempos_[next_].tick;
            tempo_ = tempos_[next_].microsecondsPerQuarter;
            ++next_;
        }
        return secondsAtFrom_ + ticksToSeconds(tick - from_);
    }

private:
    double ticksToSeconds(std::uint64_t ticks) const {
        return static_cast<double>(ticks) * tempo_ / (1e6 * ticksPerQuarter_);
    }

    const std::vector<TempoChange>& tempos_;
    std::uint32_t ticksPerQuarter_;
    std::size_t next_ = 0;
    std::uint64_t from_ = 0;
    double secondsAtFrom_ = 0;
    std::uint32_t tempo_ = 500000;  // 120 beats a minute until the first tempo event
};

}  // namespace

MidiPiece readMidi(std::span<const std::uint8_t> bytes) {
    ByteReader file(bytes, "file");
    // The size is tested first, so short input gets this message and not a read error.
    if (bytes.size() < 14 || file.bigEndian(4) != 0x4D546864) {  // "MThd"
        throw MidiFormatError("not a Standard MIDI File (no MThd header)");
    }
    const std::uint32_t headerLength = file.bigEndian(4);
    if (headerLength < 6) throw MidiFormatError("the MThd header is too short");
    if (headerLength > file.remaining()) throw MidiFormatError("the MThd header runs past the end of the file");
    const auto header = file.take(headerLength);
    MidiPiece piece;
    MidiSummary& summary = piece.summary;
    summary.format = (header[0] << 8) | header[1];
    const int declaredTracks = (header[2] << 8) | header[3];
    const std::uint16_t division = static_cast<std::uint16_t>((header[4] << 8) | header[5]);
    if (summary.format > 2) throw MidiFormatError("unknown MIDI file format " + std::to_string(summary.format));
    if (division == 0) throw MidiFormatError("the time division is 0");

    std::vector<TempoChange> tempos;
    std::vector<TickedMessage> messages;
    while (file.remaining() >= 8) {
        const std::uint32_t id = file.bigEndian(4);
        const std::uint32_t length = file.bigEndian(4);
        if (length > file.remaining()) {
            throw MidiFormatError("chunk " + std::to_string(summary.tracks + 1) + " runs past the end of the file");
        }
        const auto data = file.take(length);
        // The data was taken already, so the next turn starts at the following chunk.
        if (id != 0x4D54726B) continue;  // not "MTrk": a chunk this reader does not know
        ++summary.tracks;
        std::vector<TempoChange> trackTempos;
        const std::uint64_t last = readTrack(data, summary.tracks, trackTempos, messages);
        summary.lastTick = std::max(summary.lastTick, last);
        tempos.insert(tempos.end(), trackTempos.begin(), trackTempos.end());
    }
    if (summary.tracks == 0) throw MidiFormatError("the file has no tracks");
    if (summary.tracks < declaredTracks) {
        throw MidiFormatError("the header announces " + std::to_string(declaredTracks) + " tracks but the file holds " +
                              std::to_string(summary.tracks));
    }
    summary.tempoChanges = static_cast<int>(tempos.size());

    // Messages lie track after track here. A stable sort keeps that order among equal ticks and
    // yields the rising ticks that TempoWalk needs.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const TickedMessage& a, const TickedMessage& b) { return a.tick < b.tick; });
    piece.messages.reserve(messages.size());
    if (division & 0x8000) {
        // SMPTE time: frames a second (29 stands for 29.97) times ticks a frame; tempo events do not apply.
        const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
        // The low byte, with the frame rate negated in the high one: E7 28 means 25 frames of 40
        // ticks, or 1000 ticks a second.
        const int ticksPerFrame = division & 0xFF;
        if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 && framesPerSecond != 30) ||
            ticksPerFrame == 0) {
            throw MidiFormatError("unknown SMPTE time division");
        }
        const double ticksPerSecond = (framesPerSecond == 29 ? 29.97 : framesPerSecond) * ticksPerFrame;
        summary.durationSeconds = static_cast<double>(summary.lastTick) / ticksPerSecond;
        for (TickedMessage& ticked : messages) {
            ticked.message.seconds = static_cast<double>(ticked.tick) / ticksPerSecond;
            piece.messages.push_back(ticked.message);
        }
    } else {
        // The lists were joined track by track. Of several changes at one tick the last in this
        // order holds, since no ticks lie between them.
        std::stable_sort(tempos.begin(), tempos.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        // A walk of its own: after the last tick it could not go back to the first message.
        summary.durationSeconds = TempoWalk(tempos, division).secondsAt(summary.lastTick);
        TempoWalk walk(tempos, division);
        for (TickedMessage& ticked : messages) {
            ticked.message.seconds = walk.secondsAt(ticked.tick);
            piece.messages.push_back(ticked.message);
        }
    }
    return piece;
}

MidiSummary summarizeMidi(std::span<const std::uint8_t> bytes) { return readMidi(bytes).summary; }

}  // namespace vy
