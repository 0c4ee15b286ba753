/*
 * Reads texts as numbers and compares the two kinds of value: comparisons with a number go through
 * asNumber(), comparisons with a string through text().
 */
#include "state/Value.h"

#include <charconv>

namespace vy {

namespace {
// Blanks around the number and one leading plus are skipped, so " +12 " gives 12; "12a", an
// all-blank text or a number too large for int gives nothing.
std::optional<int> readDecimal(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    const char* first = text.data() + start;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    int number = 0;
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return number;
}
}  // namespace

std::optional<int> Value::asNumber() const {
    if (isNumber()) return number_;
    return readDecimal(text_);
}

std::string Value::text() const {
    if (isNumber()) return std::to_string(number_);
    return text_;
}

bool operator==(const Value& a, int number) {
    auto n = a.asNumber();
    return n && *n == number;
}

// A number takes part as its decimal text: 1 equals "1" but not "01", though the text "01" equals
// the number 1 above.
bool operator==(const Value& a, const std::string& text) { return a.text() == text; }

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber()) return b == static_cast<int>(a.number_);
    if (b.isNumber()) return a == static_cast<int>(b.number_);
    return a.text_ == b.text_;
}

}  // namespace vy
