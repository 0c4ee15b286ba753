/*
 * Turns a Score into the bytes of a MIDI file held in memory. Each track is first gathered as
 * events with absolute ticks, in whatever order is handy; putTrack then sorts them, turns ticks
 * into distances and adds the chunk header. The tempo track goes through the same path as the
 * parts.
 */
#include "musicgen/MidiFile.h"

#include <algorithm>
#include <string>

namespace vy::music {
namespace {

struct Event {
    std::int64_t tick;
    int order;  // at one tick: set-up, then note-offs, then controls, then note-ons
    std::vector<std::uint8_t> bytes;
};

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 480 is 3 * 128 + 96 and becomes 0x83 0x60. Zero still gives one byte, hence the do loop.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint64_t value) {
    std::uint8_t groups[10];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7f);
        value >>= 7;
    } while (value);
    while (count-- > 0) out.push_back(static_cast<std::uint8_t>(groups[count] | (count ? 0x80 : 0)));
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> metaText(int type, const std::string& text) {
    std::vector<std::uint8_t> bytes = {0xff, static_cast<std::uint8_t>(type)};
    putVariableLength(bytes, text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Sorts the events, writes them with delta times and closes the track at endTick.
void putTrack(std::vector<std::uint8_t>& file, std::vector<Event> events, std::int64_t endTick) {
    // The sort must be stable: events of equal tick and order keep the order they were added in,
    // so the track name stays ahead of the program change.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::int64_t at = 0;
    for (const auto& event : events) {
        putVariableLength(body, static_cast<std::uint64_t>(event.tick - at));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        at = event.tick;
    }
    // An event later than endTick would make the distance negative; the track then closes right at
    // that event.
    putVariableLength(body, static_cast<std::uint64_t>(std::max<std::int64_t>(0, endTick - at)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    // The chunk states its length before its content, so the body is built apart and appended
    // afterwards.
    putBigEndian(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
}

// The time signature stores its beat unit as a power of two: 8 is written as 3.
int log2Of(int value) {
    int result = 0;
    while (value > 1) {
        value /= 2;
        ++result;
    }
    return result;
}

}  // namespace

std::vector<std::uint8_t> encodeMidiFile(const Score& score) {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    putBigEndian(file, static_cast<std::uint32_t>(score.parts.size() + 1), 2);
    putBigEndian(file, ticksPerQuarter, 2);

    std::vector<Event> tempoTrack;
    tempoTrack.push_back({0, 0, metaText(0x03, score.title.empty() ? "Tempo" : score.title)});
    tempoTrack.push_back({0,
                          0,
                          {0xff, 0x58, 0x04, static_cast<std::uint8_t>(score.beatsPerBar),
                           static_cast<std::uint8_t>(log2Of(score.beatUnit)), 24, 8}});
    for (const auto& tempo : score.tempos) {
        std::vector<std::uint8_t> bytes = {0xff, 0x51, 0x03};
        // Three bytes hold the tempo: 500000, which is 120 beats a minute, becomes 07 A1 20.
        putBigEndian(bytes, static_cast<std::uint32_t>(tempo.microsecondsPerQuarter), 3);
        tempoTrack.push_back({tempo.tick, 1, bytes});
    }
    putTrack(file, tempoTrack, score.lengthTicks);

    for (const auto& part : score.parts) {
        // Channels count from 1 in the Score but from 0 in the low four bits of a status byte.
        const auto channel = static_cast<std::uint8_t>(part.channel - 1);
        std::vector<Event> events;
        events.push_back({0, 0, metaText(0x03, part.name)});
        events.push_back({0, 0, {static_cast<std::uint8_t>(0xc0 | channel), static_cast<std::uint8_t>(part.program)}});
        // Controls at tick 0 count as set-up and follow the program change. Later ones come
        // between the note-offs and note-ons of their tick, so a new note starts with the new
        // value.
        for (const auto& control : part.controls)
            events.push_back({control.tick,
                              control.tick == 0 ? 0 : 2,
                              {static_cast<std::uint8_t>(0xb0 | channel), static_cast<std::uint8_t>(control.controller),
                               static_cast<std::uint8_t>(control.value)}});
        for (const auto& note : part.notes) {
            const auto key = static_cast<std::uint8_t>(note.pitch);
            events.push_back(
                {note.tick,
                 3,
                 {static_cast<std::uint8_t>(0x90 | channel), key, static_cast<std::uint8_t>(note.velocity)}});
            // A note that would outlast the score is cut at its end, so its note-off cannot
            // lengthen the track.
            std::int64_t off = std::min(note.tick + note.length, score.lengthTicks);
            events.push_back({off, 1, {static_cast<std::uint8_t>(0x80 | channel), key, 0}});
        }
        putTrack(file, events, score.lengthTicks);
    }
    return file;
}

}  // namespace vy::music
