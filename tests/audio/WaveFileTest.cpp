/*
 * Builds small RIFF/WAVE files in memory and checks what summarizeWave makes of them. Complete
 * files must give their duration, files with no usable format or data must throw WaveFormatError,
 * and damaged ones may do either but nothing else. A case is put together from the inside out: a
 * body, such as the one format makes, goes into chunk for its id and size, and wave joins the
 * chunks behind the RIFF header.
 */
#include "audio/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vy::audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low count bytes of value, lowest first: 22050 (0x5622) in two bytes becomes 0x22,
// 0x56. Higher bytes are dropped, and count must not exceed 4, the width of value.
void littleEndian(Bytes& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A chunk as it stands in the file; declaredSize overrides the real size for broken files.
Bytes chunk(const std::string& id, const Bytes& body, long declaredSize = -1) {
    Bytes out(id.begin(), id.end());
    littleEndian(
        out, declaredSize < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(declaredSize), 4);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets, so an odd body gets a pad byte that its size leaves out:
    // "INF" declares 3 bytes but takes up 4.
    if (body.size() % 2 == 1) out.push_back(0);
    return out;
}

Bytes format(int channels, std::uint32_t rate, int bits) {
    Bytes body;
    // Bytes of one frame over all channels: 2 channels of 16 bits make 4, so 44100 Hz gives a byte
    // rate of 176400.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    littleEndian(body, 1, 2);
    littleEndian(body, static_cast<std::uint32_t>(channels), 2);
    littleEndian(body, rate, 4);
    littleEndian(body, rate * blockAlign, 4);
    littleEndian(body, blockAlign, 2);
    littleEndian(body, static_cast<std::uint32_t>(bits), 2);
    return body;
}

Bytes wave(const std::vector<Bytes>& chunks) {
    Bytes out{'R', 'I', 'F', 'F'};
    // The RIFF size counts the four letters WAVE and the chunks, but not the eight bytes before
    // them.
    std::size_t size = 4;
    for (const Bytes& c : chunks) size += c.size();
    littleEndian(out, static_cast<std::uint32_t>(size), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

TEST(WaveFile, DurationIsDataSizeOverByteRate) {
    const Bytes monoSamples(11025 * 2, 0);    // half a second of 16-bit mono at 22050 Hz
    const Bytes stereoSamples(11025 * 4, 0);  // a quarter second of 16-bit stereo at 44100 Hz
    struct Case {
        const char* name;
        Bytes file;
        double seconds;
    };
    const Case cases[] = {
        {"fmt then data", wave({chunk("fmt ", format(1, 22050, 16)), chunk("data", monoSamples)}), 0.5},
        {"data before fmt", wave({chunk("data", monoSamples), chunk("fmt ", format(1, 22050, 16))}), 0.5},
        {"an odd-sized chunk padded before fmt",
         wave({chunk("LIST", {'I', 'N', 'F'}), chunk("fmt ", format(2, 44100, 16)), chunk("data", stereoSamples)}),
         0.25},
        {"data chunk longer than the file counts what is there",
         wave({chunk("fmt ", format(2, 44100, 16)), chunk("data", stereoSamples, 0xFFFFFFFF)}), 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(summarizeWave(c.file).durationSeconds, c.seconds);
    }
}

TEST(WaveFile, RejectsFilesWithoutFormatOrData) {
    // With a rate of 0 the byte rate is 0 too, and a duration could only come from dividing by it.
    Bytes zeroRate = format(1, 0, 16);
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"RIFF but not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
        {"no fmt chunk", wave({chunk("data", {0, 0})})},
        {"no data chunk", wave({chunk("fmt ", format(1, 8000, 8))})},
        {"fmt chunk too short", wave({chunk("fmt ", {1, 0, 1, 0}), chunk("data", {0, 0})})},
        {"sample rate 0", wave({chunk("fmt ", zeroRate), chunk("data", {0, 0})})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(summarizeWave(c.file), WaveFormatError);
    }
}

// Under the sanitizers this also proves that nothing reads outside the buffer.
TEST(WaveFile, SurvivesTruncatedAndCorruptedFiles) {
    const Bytes good =
        wave({chunk("LIST", {1, 2, 3}), chunk("fmt ", format(1, 8000, 8)), chunk("data", Bytes(80, 0x80))});
    // Passes on a duration that is not negative or on a WaveFormatError; another exception, or a
    // duration that is NaN, fails the test.
    auto probe = [](const Bytes& bytes) {
        try {
            EXPECT_GE(summarizeWave(bytes).durationSeconds, 0.0);
        } catch (const WaveFormatError&) {
        }
    };
    for (std::size_t size = 0; size <= good.size(); ++size) {
        probe(Bytes(good.begin(), good.begin() + static_cast<long>(size)));
    }
    // The samples begin at offset 56: 12 bytes of RIFF header, 12 of LIST with its pad, 24 of fmt
    // and 8 of data header.
    for (std::size_t at = 0; at < 60; ++at) {  // the headers and chunk sizes
        for (int value : {0x00, 0x01, 0x7F, 0xFF}) {
            Bytes corrupt = good;
            corrupt[at] = static_cast<std::uint8_t>(value);
            probe(corrupt);
        }
    }
}

}  // namespace
}  // namespace vy::audio
