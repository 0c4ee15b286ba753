#include "state/Value.h"

#include <charconv>

namespace vy {

namespace {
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
    if (isNumber()) return std::get<std::int16_t>(content_);
    return readDecimal(std::get<std::string>(content_));
}

std::string Value::text() const {
    if (isNumber()) return std::to_string(std::get<std::int16_t>(content_));
    return std::get<std::string>(content_);
}

bool operator==(const Value& a, int number) {
    auto n = a.asNumber();
    return n && *n == number;
}

bool operator==(const Value& a, const std::string& text) { return a.text() == text; }

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber()) return b == static_cast<int>(std::get<std::int16_t>(a.content_));
    if (b.isNumber()) return a == static_cast<int>(std::get<std::int16_t>(b.content_));
    return std::get<std::string>(a.content_) == std::get<std::string>(b.content_);
}

}  // namespace vy
