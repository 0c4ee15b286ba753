#pragma once
// A story or table value: either a 16-bit integer or a text. The game's comparison rules live here
// and nowhere else: the number 1 equals the text "1", a text compares exactly with a text.
#include <cstdint>
#include <optional>
#include <string>

namespace vy {

class Value {
public:
    Value() = default;
    Value(int number) : number_(static_cast<std::int16_t>(number)) {}   // NOLINT: values convert freely, as in the game
    Value(std::string text) : text_(std::move(text)), isText_(true) {}  // NOLINT
    Value(const char* text) : text_(text), isText_(true) {}             // NOLINT

    bool isNumber() const { return !isText_; }
    bool isText() const { return isText_; }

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
    // One of the two is meaningful, as isText_ says. (Two plain members rather than a variant: the
    // same size here, and no false "maybe uninitialized" warnings where values are moved.)
    std::int16_t number_ = 0;
    std::string text_;
    bool isText_ = false;
};

}  // namespace vy
