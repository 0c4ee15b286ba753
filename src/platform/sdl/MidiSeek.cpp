/*
 * Walks a MIDI file's chunks, gathers the tempo changes of its tracks, and adds up the time
 * between them until the wanted second is reached. Reading goes through a bounds-checked cursor
 * whose failure sticks, so damaged data ends a walk early and the tempos found so far still count.
 */
#include "platform/sdl/MidiSeek.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace vy::platform {

namespace {

// Ticks as the synthesizer's player counts them: a non-negative int.
std::int64_t toTick(double ticks) {
    // Clamped before the cast, because converting a double too large for the integer type is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(ticks, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

struct Cursor {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool failed = false;

    // Subtracting cannot wrap, as at stays within the size; at + count could overflow for a huge
    // count.
    bool has(std::size_t count) const { return !failed && count <= bytes.size() - at; }
    std::uint32_t byte() {
        if (!has(1)) {
            failed = true;
            return 0;
        }
        return bytes[at++];
    }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | byte();
        return value;
    }
    // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still asks for more is a failure.
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t next = byte();
            value = (value << 7) | (next & 0x7F);
            if ((next & 0x80) == 0) return value;
        }
        failed = true;
        return 0;
    }
    void skip(std::size_t count) {
        if (has(count)) {
            at += count;
        } else {
            failed = true;
        }
    }
};

// Tempo changes (tick, microseconds a quarter note) of one track.
void collectTempos(std::span<const std::uint8_t> track, std::vector<std::pair<std::int64_t, std::uint32_t>>& tempos) {
    Cursor in{track};
    std::int64_t tick = 0;
    std::uint32_t running = 0;
    while (!in.failed && in.at < track.size()) {
        tick += in.variableLength();
        // Only peeked at: below 0x80 it is already the first data byte of an event that reuses the
        // last channel status, so it must stay unread.
        std::uint32_t status = in.has(1) ? track[in.at] : 0;
        if (status < 0x80) {
            if (running == 0) return;
            status = running;
        } else {
            in.byte();
        }
        if (status < 0xF0) {
            running = status;
            in.skip(((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2);
        } else if (status == 0xF0 || status == 0xF7) {
            in.skip(in.variableLength());
        } else if (status == 0xFF) {
            const std::uint32_t type = in.byte();
            const std::uint32_t length = in.variableLength();
            if (type == 0x51 && length == 3 && in.has(3)) {
                const std::uint32_t tempo = in.bigEndian(3);
                // A zero tempo is dropped, since the final conversion divides by the tempo.
                if (tempo > 0) tempos.emplace_back(tick, tempo);
            } else if (type == 0x2F) {
                return;
            } else {
                in.skip(length);
            }
        } else {
            return;
        }
    }
}

}  // namespace

std::int64_t midiTickAtSeconds(std::span<const std::uint8_t> bytes, double seconds) {
    Cursor file{bytes};
    if (seconds <= 0 || file.bigEndian(4) != 0x4D546864) return 0;
    const std::uint32_t headerLength = file.bigEndian(4);
    if (headerLength < 6 || !file.has(headerLength)) return 0;
    file.skip(4);
    const std::uint32_t division = file.bigEndian(2);
    file.skip(headerLength - 6);
    if (division == 0) return 0;
    // With the top bit set, ticks count fractions of film frames and tempo plays no part: 0xE728
    // is 25 frames of 40 ticks, so 2 seconds is tick 2000.
    if (division & 0x8000) {
        const int frames = -static_cast<std::int8_t>(division >> 8);
        return toTick(seconds * (frames == 29 ? 29.97 : frames) * (division & 0xFF));
    }

    std::vector<std::pair<std::int64_t, std::uint32_t>> tempos;
    while (file.has(8)) {
        const std::uint32_t id = file.bigEndian(4);
        const std::uint32_t length = file.bigEndian(4);
        if (!file.has(length)) break;
        if (id == 0x4D54726B) collectTempos(bytes.subspan(file.at, length), tempos);
        file.skip(length);
    }
    // Tracks are walked one after another, so their changes need merging by tick; a stable sort
    // lets the last read win on the same tick.
    std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::int64_t tick = 0;
    double elapsed = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [changeTick, changeTempo] : tempos) {
        // At 480 ticks a quarter, with a change to 1000000 at tick 960, the first span lasts 1
        // second; asking for 2 seconds then gives 960 + 480 = 1440. Past the last change its tempo
        // simply carries on.
        const double span = static_cast<double>(changeTick - tick) * tempo / (1e6 * division);
        if (elapsed + span >= seconds) break;
        elapsed += span;
        tick = changeTick;
        tempo = changeTempo;
    }
    return toTick(static_cast<double>(tick) + (seconds - elapsed) * 1e6 * division / tempo);
}

}  // namespace vy::platform
