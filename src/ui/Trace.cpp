/*
 * Turns events into lines of JSON on a stream. Trace::event builds the whole object in memory,
 * with jsonQuote for names, keys and text and writeValue choosing the form of each value, then
 * writes and flushes it in one go. Control characters are escaped, so a line break inside a value
 * cannot split an event over two lines.
 */
#include "ui/Trace.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace vy::ui {

namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    // C0 and C1 are left out because they could only start overlong two-byte forms, which is why
    // the overlong check further down needs just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        // Each following byte adds six bits: C3 A9 starts with 3, then gives 3 * 64 + 41 = 233,
        // which is U+00E9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000) ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

void appendEscapedByte(std::string& out, unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(byte));
    out += buffer;
}

void writeValue(std::ostream& out, const TraceValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        out << *number;
    } else if (const auto* real = std::get_if<double>(&value)) {
        // JSON has no number for NaN or infinity, so those become null.
        if (std::isfinite(*real)) {
            // A stream of its own keeps the precision from sticking to out. Fifteen digits print
            // 0.1 as 0.1, where seventeen would give 0.10000000000000001.
            std::ostringstream text;
            text.precision(15);
            text << *real;
            out << text.str();
        } else {
            out << "null";
        }
    } else if (const auto* truth = std::get_if<bool>(&value)) {
        out << (*truth ? "true" : "false");
    } else {
        out << jsonQuote(std::get<std::string>(value));
    }
}

}  // namespace

std::string jsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {  // NOLINT(bugprone-branch-clone): control, then Latin-1
            appendEscapedByte(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = utf8SequenceLength(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Not UTF-8: the game's older text files are Latin-1, so the byte stands for that
            // character. Passing it through would make the line unreadable as JSON.
            appendEscapedByte(out, byte);
            ++i;
        }
    }
    out += '"';
    return out;
}

void Trace::event(std::string_view name, std::initializer_list<TraceField> fields) {
    if (!sink_) return;
    std::ostringstream line;
    line << "{\"t\":" << (clock_ ? clock_() : 0) << ",\"event\":" << jsonQuote(name);
    for (const auto& [key, value] : fields) {
        line << ',' << jsonQuote(key) << ':';
        writeValue(line, value);
    }
    line << "}\n";
    *sink_ << line.str() << std::flush;
}

}  // namespace vy::ui
