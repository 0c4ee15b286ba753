#pragma once
// A story or table value: either a 16-bit integer or a text. The game's comparison rules live here
// and nowhere else: the number 1 equals the text "1", a text compares exactly with a text.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace vy {

class Value {
public:
    Value() : content_(std::int16_t{0}) {}
    Value(int number) : content_(static_cast<std::int16_t>(number)) {}  // NOLINT: values convert freely, as in the game
    Value(std::string text) : content_(std::move(text)) {}               // NOLINT
    Value(const char* text) : content_(std::string(text)) {}              // NOLINT

    bool isNumber() const { return std::holds_alternative<std::int16_t>(content_); }
    bool isText() const { return !isNumber(); }

    // The number this value stands for: the number itself, or a text that reads as a decimal number.
    std::optional<int> asNumber() const;
    // The text form: a text as it is, a number in decimal without blanks.
    std::string text() const;
    // The number, or 0 when the text does not read as one.
    int numberOr(int fallback = 0) const { return asNumber().value_or(fallback); }

    friend bool operator==(const Value& a, const Value& b);
    friend bool operator==(const Value& a, int number);
    friend bool operator==(const Value& a, const std::string& text);
    friend bool operator==(const Value& a, const char* text) { return a == std::string(text); }

private:
    std::variant<std::int16_t, std::string> content_;
};

}  // namespace vy
